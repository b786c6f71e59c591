// The texts a pupil reads, in the style a class or a computer chose: larger, spaced
// and in capitals in every window (the class choice, the roster, the board, the
// results, a message box), each whole in its place.
#include "choix_classe.hpp"
#include "dossier_classe_de_test.hpp"
#include "dossiers_de_test.hpp"
#include "final.hpp"
#include "messages.hpp"
#include "plateau_de_test.hpp"
#include "polices_livrees.hpp"
#include "polices_qt.hpp"
#include "roster_de_test.hpp"
#include "style_texte_qt.hpp"
#include "texte_de_test.hpp"
#include "toile_de_test.hpp"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const StyleTexte kToutLisible{kTailleGrande, true, true};

bool Fn_AvecLettres(const QString& texte) {
    return std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.isLetter(); });
}

// The text a widget shows a pupil; empty for a picture or a symbol.
QString Fn_TexteLu(const QWidget* widget) {
    if (const auto* etiquette = qobject_cast<const QLabel*>(widget)) {
        return etiquette->text();
    }
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(widget)) {
        return bouton->text();
    }
    if (const auto* liste = qobject_cast<const QListWidget*>(widget)) {
        return liste->count() > 0 ? liste->item(0)->text() : QString();
    }
    if (const auto* texte = qobject_cast<const QPlainTextEdit*>(widget)) {
        return texte->toPlainText();
    }
    return {};
}

// Every shown text of `fenetre` that has letters is in the style, and a label's is
// whole in its place.
void VerifieTextes(QWidget* fenetre) {
    int textes = 0;
    for (auto* widget : fenetre->findChildren<QWidget*>()) {
        const QString texte = Fn_TexteLu(widget);
        if (!widget->isVisibleTo(fenetre) || !Fn_AvecLettres(texte)) {
            continue;
        }
        ++textes;
        const QFont police = widget->font();
        const QString nom = widget->objectName();
        QVERIFY2(police.capitalization() == QFont::AllUppercase, qPrintable(nom));
        QVERIFY2(police.letterSpacing() > 0 && police.wordSpacing() > police.letterSpacing(),
                 qPrintable(nom));
        if (const auto* etiquette = qobject_cast<const QLabel*>(widget)) {
            const int drapeaux =
                int(etiquette->alignment()) | (etiquette->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect place = etiquette->contentsRect();
            const QRect pris = QFontMetrics(police).boundingRect(place, drapeaux, texte);
            QVERIFY2(place.contains(pris), qPrintable(nom + " : " + texte));
        }
    }
    QVERIFY(textes > 0);
}

} // namespace

class TestTexteLisible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ChargePolicesLivrees(ZAPELO_RESSOURCES_DIR "/polices/"); }

    void laPoliceDuStyle() {
        const QFont dessin = Fn_PoliceArial(12);
        QCOMPARE(Fn_PoliceLue(dessin, StyleTexte{}), dessin);
        const QFont lue = Fn_PoliceLue(dessin, kToutLisible);
        QCOMPARE(lue.pointSizeF(), 12 * kTailleGrande);
        QCOMPARE(lue.letterSpacingType(), QFont::AbsoluteSpacing);
        // A larger text is spaced more, in proportion.
        const QFont grande = Fn_PoliceLue(Fn_PoliceArial(24), kToutLisible);
        QVERIFY(grande.letterSpacing() > 1.8 * lue.letterSpacing());
        QCOMPARE(Fn_TexteCoule(QStringLiteral("Clique sur un\nanimal.\n\nBloqué ? Clique\nla "
                                              "loupe : suite.")),
                 QStringLiteral("Clique sur un animal.\n\nBloqué\u00A0? Clique la loupe\u00A0: "
                                "suite."));
    }

    // The names of 16 letters whole in the list, in the style; the prompt, the line
    // at the bottom and a message box over the roster too.
    void rosterEnEntier() {
        RosterDeTest jeu;
        jeu.dossiers.ecritFiche("a.txt", Fn_TexteFiche("Marie-Véronique", 1, 0));
        jeu.dossiers.ecritFiche("b.txt", Fn_TexteFiche("Lou", 1, 0));
        jeu.roster = std::make_unique<ChoixEleve>(
            jeu.messages, jeu.fenetres, jeu.classe, jeu.dossiers.chemins,
            jeu.classe.lis(jeu.dossiers.chemins.bilans), QSize(1024, 600), nullptr, kToutLisible);
        jeu.roster->show();
        QVERIFY(QTest::qWaitForWindowExposed(jeu.roster.get()));
        VerifieTextes(jeu.roster.get());
        auto* liste = jeu.liste();
        QTRY_COMPARE(liste->count(), 2);
        const QFontMetrics lettres(liste->font());
        QVERIFY(lettres.horizontalAdvance(QStringLiteral("MARIE-VÉRONIQUE")) <
                liste->viewport()->width());
        QVERIFY(jeu.saisie()->height() > lettres.height());
        // Made room for, no control stands over another.
        const std::vector<QWidget*> controles{jeu.saisie(), liste, jeu.bouton("Btn_Ajouter"),
                                              jeu.bouton("Btn_Commencer"), jeu.bouton("Btn_Score")};
        for (auto* controle : controles) {
            for (auto* autre : controles) {
                QVERIFY(controle == autre || !controle->geometry().intersects(autre->geometry()));
            }
        }

        // A message box reads as the roster.
        MessagesQt boites;
        QFont vue;
        SurProchaineFenetreModale([&vue](QWidget* boite) {
            vue = boite->font();
            static_cast<QDialog*>(boite)->accept();
        });
        boites.affiche(jeu.roster.get(), QStringLiteral("Zapelo"), QStringLiteral("Bonjour"),
                       IconeMessage::Aucune);
        QCOMPARE(vue.capitalization(), QFont::AllUppercase);
        QVERIFY(vue.letterSpacing() > 0);
    }

    // The help of level 1, and the line that says the work is being saved.
    void plateauEnEntier_data() {
        QTest::addColumn<double>("taille");
        QTest::addColumn<bool>("espace");
        QTest::addColumn<bool>("majuscules");
        QTest::newRow("dessin") << 1.0 << false << false;
        QTest::newRow("plus grand") << kTailleGrande << false << false;
        QTest::newRow("espacé") << 1.0 << true << false;
        QTest::newRow("tout") << kTailleGrande << true << true;
    }
    void plateauEnEntier() {
        QFETCH(double, taille);
        QFETCH(bool, espace);
        QFETCH(bool, majuscules);
        PlateauDeTest jeu;
        jeu.style = StyleTexte{taille, espace, majuscules};
        jeu.joueur(1, 0);
        // Drawn smaller on a netbook: the surface holds the controls.
        QWidget* toile = ToileDeTest(jeu.ouvre(PlateauDeTest::kFichier, QSize(1024, 600))).toile();
        auto* aide = Fn_Enfant<QLabel>(toile, QStringLiteral("Etiq_Aide"));
        QVERIFY(aide->isVisible());
        const QRect pris =
            QFontMetrics(aide->font())
                .boundingRect(aide->contentsRect(), int(aide->alignment()) | Qt::TextWordWrap,
                              aide->text());
        QVERIFY2(aide->contentsRect().contains(pris), qPrintable(aide->text()));
        qInfo("help at %.1f points", aide->font().pointSizeF());
        if (jeu.style == StyleTexte{}) {
            QCOMPARE(aide->font().pointSizeF(), 12.0);
        }
        Fn_Enfant<QLabel>(toile, QStringLiteral("Etiq_Enregistrement"))->show();
        if (majuscules && espace) {
            VerifieTextes(toile);
        }
    }

    void resultatsEtChoixDeLaClasse() {
        DossiersDeTest dossiers;
        dossiers.ecritFiche("a.txt", Fn_TexteFiche("Anne-Charlotte-Marie", 89, 2376));
        dossiers.ecritFiche("b.txt", Fn_TexteFiche("Lou", 12, 270));
        DossierClasseDeTest dossier;
        Final resultats(dossiers.chemins, dossier, nullptr, kToutLisible);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resultats));
        QTRY_VERIFY(resultats.findChild<QLabel*>("Etiq_Champion")->text().contains("Anne"));
        VerifieTextes(&resultats);

        ChoixClasse choix({"CM1 A", "Club du midi"}, QSize(1024, 560), nullptr, kToutLisible);
        choix.show();
        VerifieTextes(&choix);
    }
};

QTEST_MAIN(TestTexteLisible)
#include "test_texte_lisible.moc"
