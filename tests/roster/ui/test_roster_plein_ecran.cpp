// The roster on a classroom's whiteboard: F11 shows it full screen, drawn as large
// as the screen holds; a finger picks a name and starts, the keyboard types, the
// board opens full screen too; F11 again brings the designed window back.
#include "logique.hpp"
#include "pilote_plateau.hpp"
#include "roster_de_test.hpp"
#include "toile_de_test.hpp"
#include "texte_de_test.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TestRosterPleinEcran : public QObject {
    Q_OBJECT

private slots:
    void pleinEcranAuDoigtEtAuClavier() {
        RosterDeTest jeu;
        jeu.dossiers.ecritFiche("lea.txt", Fn_TexteFiche("Lea", 1, 0));
        jeu.ouvre();
        ChoixEleve& roster = *jeu.roster;
        QVERIFY(QTest::qWaitForWindowActive(&roster));
        const QSize taille = roster.size();
        QCOMPARE(Fn_Enfant<QLabel>(&roster, "Fond")->pixmap().devicePixelRatio(), 1.0);

        // On the whiteboard's 1920 x 1080 of tests/support/ecrans_de_classe.json.
        QCOMPARE(roster.screen()->size(), QSize(1920, 1080));
        QTest::keyClick(roster.windowHandle(), Qt::Key_F11);
        QVERIFY(roster.isFullScreen());
        QTRY_COMPARE(roster.size(), QSize(1920, 1080));
        const ToileDeTest dessin(roster);
        QCOMPARE(dessin.echelle(), 2.29);
        QWidget* toile = dessin.toile();
        // The welcome picture drawn from its 2x file.
        QCOMPARE(Fn_Enfant<QLabel>(toile, "Fond")->pixmap().devicePixelRatio(), 2.0);

        // A finger in the entry box, a name typed on the keyboard and added with Enter.
        auto* saisie = Fn_Enfant<QLineEdit>(toile, "Saisie_Nom");
        dessin.touche(saisie, QPoint(20, 12));
        for (const char c : {'z', 'o', 'e'}) {
            QTest::keyClick(roster.windowHandle(), c);
        }
        QTest::keyClick(roster.windowHandle(), Qt::Key_Return);
        auto* liste = Fn_Enfant<QListWidget>(toile, "Liste_Joueurs");
        QCOMPARE(liste->count(), 2);

        // A finger on Lea's name, then on the check mark: her board opens full screen.
        // On the name itself: the entry runs on with the record's file name past the
        // list's width, and with wider faces (the shipped DejaVu, where Windows has no
        // Arial) its middle falls outside the list.
        dessin.touche(liste->viewport(),
                      QPoint(20, liste->visualItemRect(liste->item(0)).center().y()));
        QCOMPARE(liste->currentItem()->text().left(3), QStringLiteral("Lea"));
        bool plateauPleinEcran = false;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            plateauPleinEcran =
                qobject_cast<Logique*>(fenetre) != nullptr && fenetre->isFullScreen();
            fenetre->close();
        });
        dessin.touche(Fn_Enfant<QPushButton>(toile, "Btn_Commencer"), QPoint(20, 15));
        QVERIFY(plateauPleinEcran);
        // A desktop gives the keyboard back to the roster; the offscreen platform to
        // no window.
        roster.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), roster.windowHandle());

        QTest::keyClick(roster.windowHandle(), Qt::Key_F11);
        QVERIFY(!roster.isFullScreen());
        QCOMPARE(roster.size(), taille);
        QVERIFY(dessin.vue() == nullptr);
        QCOMPARE(Fn_Enfant<QLabel>(&roster, "Fond")->pixmap().devicePixelRatio(), 1.0);
    }
};

QTEST_MAIN(TestRosterPleinEcran)
#include "test_roster_plein_ecran.moc"
