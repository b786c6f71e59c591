// The real game over a test folder, driven from its roster.
#include "roster_de_test.hpp"

#include "liste_fiches.hpp"
#include "logique.hpp"
#include "pilote_plateau.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// balayage is declared before fenetres, so it is already set when fenetres is built with it.
RosterDeTest::RosterDeTest(std::chrono::milliseconds balayage) : balayage(balayage) {}

void RosterDeTest::ouvre() {
    // The roster lists the records read here, once; records a test writes afterwards are not in
    // it.
    roster = std::make_unique<ChoixEleve>(messages, fenetres, classe, dossiers.chemins,
                                          classe.lis(dossiers.chemins.bilans), QSize(), nullptr,
                                          StyleTexte{}, balayage);
    roster->show();
    // QVERIFY fails the test and returns from this method when the window never shows.
    QVERIFY(QTest::qWaitForWindowExposed(roster.get()));
}

QListWidget* RosterDeTest::liste() const {
    return Fn_Enfant<QListWidget>(roster.get(), QStringLiteral("Liste_Joueurs"));
}

QLineEdit* RosterDeTest::saisie() const {
    return Fn_Enfant<QLineEdit>(roster.get(), QStringLiteral("Saisie_Nom"));
}

QPushButton* RosterDeTest::bouton(const char* nom) const {
    return Fn_Enfant<QPushButton>(roster.get(), QString::fromUtf8(nom));
}

QStringList RosterDeTest::noms() const {
    QStringList noms;
    for (int i = 0; i < liste()->count(); ++i) {
        // The first 30 characters of an entry, trimmed, are its name; the rest of the line is left
        // out.
        noms << liste()->item(i)->text().left(30).trimmed();
    }
    noms.sort();
    return noms;
}

RosterDeTest::PlateauVu RosterDeTest::commence(const QString& nom,
                                               const std::function<void(Logique&)>& pendant) {
    PlateauVu vu;
    QListWidgetItem* entree = nullptr;
    for (int i = 0; i < liste()->count() && entree == nullptr; ++i) {
        if (liste()->item(i)->text().left(30).trimmed() == nom) {
            entree = liste()->item(i);
        }
    }
    if (entree == nullptr) {
        return vu;
    }
    liste()->scrollToItem(entree);
    // Scrolled first, so the entry's rectangle lies inside the viewport that receives the click.
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {},
                      liste()->visualItemRect(entree).center());
    // Set before ✔ is pressed: the board opens modally inside that click, so the action can only
    // run from the timer while the modal loop turns, writing into `vu` by reference.
    const QPointer<QTimer> attente = SurProchaineFenetreModale([&](QWidget* fenetre) {
        // Any other modal window is left to the wait helper, which closes it.
        if (auto* plateau = qobject_cast<Logique*>(fenetre)) {
            vu.titre = plateau->windowTitle();
            vu.boites = plateau->partie().modele().nombreBoites();
            if (pendant) {
                pendant(*plateau);
            }
        }
    });
    QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
    // A record that opens nothing: the wait must not outlive `vu`.
    if (attente) {
        attente->stop();
        attente->deleteLater();
    }
    return vu;
}
