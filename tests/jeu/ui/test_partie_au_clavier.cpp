// The game played from the keyboard alone, keys sent where the focus is, as a
// pupil who cannot use a mouse plays it: a name typed and added in the roster, a
// classmate chosen in the list, the last level placed and checked on the board,
// and the results closed, each window reached and left by its keys; and the same
// way with one switch, the scan stepping by itself and Space acting.
#include "arbre_accessible.hpp"
#include "catalogue.hpp"
#include "logique.hpp"
#include "pilote_plateau.hpp"
#include "regles_plateau.hpp"
#include "roster_de_test.hpp"
#include "texte_de_test.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A key pressed where the focus is.
void Presse(Qt::Key touche) {
    QTest::keyClick(QApplication::focusWidget(), touche);
}

// A desktop's window manager makes a window that opens the active one, and the keys
// go to it; the offscreen platform leaves that to the program.
void Active(QWidget* fenetre) {
    fenetre->activateWindow();
    if (!QTest::qWaitFor([fenetre] { return QApplication::activeWindow() == fenetre; })) {
        qFatal("%s never became the active window", qPrintable(fenetre->objectName()));
    }
}

// The arrow that brings the keyboard from scene `de` one step nearer to scene `a`.
Qt::Key Fn_FlecheVers(int de, int a) {
    if (a % 4 != de % 4) {
        return a % 4 < de % 4 ? Qt::Key_Left : Qt::Key_Right;
    }
    return a / 4 < de / 4 ? Qt::Key_Down : Qt::Key_Up;
}

} // namespace

class TestPartieAuClavier : public QObject {
    Q_OBJECT

    // Places every character where `solution` puts it with the arrows and Enter, from
    // the row to the scene and back, then checks with Enter on the magnifier.
    void joueAuClavier(Logique& plateau, const std::string& solution) {
        const ModelePlateau& modele = plateau.partie().modele();
        const auto scenes = Fn_ScenesUtiles(modele.taille());
        // The first key puts the keyboard on the row's first character.
        Presse(Qt::Key_Right);
        for (int tour = 0; !modele.tousPlaces() && tour < 12; ++tour) {
            QCOMPARE(plateau.clavier().zone(), ZoneClavier::Rangee);
            const char lettre = modele.lettre(modele.personnageChoisi());
            const int cible = scenes[solution.find(lettre)];
            Presse(Qt::Key_Return);
            for (int pas = 0; plateau.clavier().scene() != cible && pas < 8; ++pas) {
                Presse(Fn_FlecheVers(plateau.clavier().scene(), cible));
            }
            QCOMPARE(plateau.clavier().scene(), cible);
            Presse(Qt::Key_Return);
            QCOMPARE(modele.etatScene(cible), modele.Fn_IndicePersonnage(lettre));
        }
        QVERIFY(modele.tousPlaces());
        QCOMPARE(plateau.clavier().zone(), ZoneClavier::Boutons);
        Presse(Qt::Key_Return);
    }

private slots:
    void duRosterAuxResultats() {
        RosterDeTest jeu;
        jeu.dossiers.ecritFiche("lea.txt", Fn_TexteFiche("Léa", kNombreNiveaux, 1000));
        jeu.ouvre();
        // The name box has the focus at the start; Enter adds the name typed.
        QCOMPARE(QApplication::focusWidget(), jeu.saisie());
        for (const QChar c : QStringLiteral("Zoé")) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        }
        Presse(Qt::Key_Return);
        QCOMPARE(jeu.noms(), (QStringList{QStringLiteral("Léa"), QStringLiteral("Zoé")}));

        // Tab to the list, up to Léa, Enter: the board, at the last level.
        const std::string solution =
            Fn_SolutionDuNiveau(jeu.dossiers.chemins.ressources, kNombreNiveaux);
        QVERIFY(!solution.empty());
        bool resultatsFermes = false;
        const auto plateau = SurFenetreModale(QStringLiteral("logique"), [&](QWidget* fenetre) {
            auto* plateau = static_cast<Logique*>(fenetre);
            Active(plateau);
            joueAuClavier(*plateau, solution);
            // The results open once the score has rolled: Tab to Quitter, and Space.
            const auto resultats = SurFenetreModale(QStringLiteral("Final"), [&](QWidget* final) {
                Active(final);
                const QStringList sansNom = Fn_ElementsSansNom(final);
                QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u'\n')));
                auto* quitter = Fn_Enfant<QPushButton>(final, QStringLiteral("Btn_Quitter"));
                for (int i = 0; i < 4 && QApplication::focusWidget() != quitter; ++i) {
                    Presse(Qt::Key_Tab);
                }
                QCOMPARE(QApplication::focusWidget(), quitter);
                Presse(Qt::Key_Space);
                resultatsFermes = !final->isVisible();
            });
            QVERIFY(QTest::qWaitFor([&] { return !plateau->isVisible(); }, 30000));
            QVERIFY(resultats->vue);
        });
        Presse(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), jeu.liste());
        Presse(Qt::Key_Up);
        Presse(Qt::Key_Return);
        QVERIFY(plateau->vue);
        QVERIFY(resultatsFermes);
        QCOMPARE(jeu.dossiers.fiche("lea.txt"),
                 Fn_TexteFiche("Léa", kNiveauTermine, 1000 + 27 * kNombreNiveaux));
        QVERIFY(jeu.messages.montres.empty());
        QVERIFY(jeu.roster->isVisible());
    }

    // The roster, the last level and the results with one key, Space, pressed each
    // time the scan stands on what the pupil wants.
    void duRosterAuxResultatsAUnSeulContacteur() {
        RosterDeTest jeu(std::chrono::milliseconds(15));
        jeu.dossiers.ecritFiche("lea.txt", Fn_TexteFiche("Léa", kNombreNiveaux, 1000));
        jeu.dossiers.ecritFiche("zoe.txt", Fn_TexteFiche("Zoé", 3, 0));
        jeu.ouvre();
        const std::string solution =
            Fn_SolutionDuNiveau(jeu.dossiers.chemins.ressources, kNombreNiveaux);
        bool resultatsFermes = false;
        const auto plateau = SurFenetreModale(QStringLiteral("logique"), [&](QWidget* fenetre) {
            auto* plateau = static_cast<Logique*>(fenetre);
            const ModelePlateau& modele = plateau->partie().modele();
            auto* toile = Fn_Enfant<QWidget>(plateau, "Cadre_Clavier")->parentWidget();
            const auto presseQuand = [&](auto atteint) {
                QVERIFY(QTest::qWaitFor(atteint, 10000));
                QTest::keyClick(toile, Qt::Key_Space);
            };
            const auto scenes = Fn_ScenesUtiles(modele.taille());
            for (std::size_t i = 0; i < solution.size(); ++i) {
                const int k = modele.Fn_IndicePersonnage(solution[i]);
                presseQuand([&] {
                    return plateau->clavier().zone() == ZoneClavier::Rangee &&
                           modele.personnageChoisi() == k;
                });
                presseQuand([&] {
                    return plateau->clavier().zone() == ZoneClavier::Plateau &&
                           plateau->clavier().scene() == scenes[i];
                });
            }
            const auto resultats = SurFenetreModale(QStringLiteral("Final"), [&](QWidget* final) {
                auto* quitter = Fn_Enfant<QPushButton>(final, QStringLiteral("Btn_Quitter"));
                QVERIFY(QTest::qWaitFor([&] { return final->focusWidget() == quitter; }));
                QTest::keyClick(quitter, Qt::Key_Space);
                resultatsFermes = !final->isVisible();
            });
            presseQuand([&] {
                return plateau->clavier().zone() == ZoneClavier::Boutons &&
                       Fn_Enfant<QPushButton>(plateau, QStringLiteral("Btn_Vérifier"))->isVisible();
            });
            QVERIFY(QTest::qWaitFor([&] { return !plateau->isVisible(); }, 30000));
            QVERIFY(resultats->vue);
        });
        QVERIFY(QTest::qWaitFor([&] {
            return jeu.roster->focusWidget() == jeu.liste() && jeu.liste()->currentRow() == 0;
        }));
        QTest::keyClick(jeu.liste(), Qt::Key_Space);
        QVERIFY(plateau->vue);
        QVERIFY(resultatsFermes);
        QCOMPARE(jeu.dossiers.fiche("lea.txt"),
                 Fn_TexteFiche("Léa", kNiveauTermine, 1000 + 27 * kNombreNiveaux));
        QVERIFY(jeu.roster->isVisible());
    }
};

QTEST_MAIN(TestPartieAuClavier)
#include "test_partie_au_clavier.moc"
