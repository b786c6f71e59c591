// The class choice before the roster: a large button per class, each giving its own
// class, by a click, a touch or the keyboard.
#include "arbre_accessible.hpp"
#include "balayage.hpp"
#include "choix_classe.hpp"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each private slot is one test case, run in turn by QTEST_MAIN at the end of the file.
class TestChoixClasse : public QObject {
    Q_OBJECT
private slots:
    void boutonsDesClasses();
    void clavierEtToucher();
    void tienDansUnPetitEcran();
    void rienSansNomPourUnLecteurDEcran();
    void balayageAUnSeulContacteur();
};

// Buttons are named Classe_1, Classe_2 and so on, in the order the names are given, so "Club du
// midi" is Classe_2. Each button must be at least 80 px high. Clicking Classe_3 must end the
// choice with 3 and hide the window.
void TestChoixClasse::boutonsDesClasses() {
    ChoixClasse choix({"CM1 A", "Club du midi", "CE2"});
    choix.show();
    const auto boutons = choix.findChildren<QPushButton*>();
    QCOMPARE(boutons.size(), 3);
    QCOMPARE(choix.findChild<QPushButton*>(QStringLiteral("Classe_2"))->text(),
             QStringLiteral("Club du midi"));
    for (auto* bouton : boutons) {
        QVERIFY(bouton->height() >= 80);
    }
    QTest::mouseClick(choix.findChild<QPushButton*>(QStringLiteral("Classe_3")), Qt::LeftButton);
    QCOMPARE(choix.result(), 3);
    QVERIFY(!choix.isVisible());
}

// Each block builds a fresh chooser, so focus and result do not carry over from one case to the
// next.
void TestChoixClasse::clavierEtToucher() {
    {
        ChoixClasse choix({"CM1 A", "Club du midi", "CE2"});
        choix.show();
        QVERIFY(QTest::qWaitForWindowActive(&choix));
        // From the first button, Down, Down, Up leaves the focus on the second button, and Return
        // there gives 2.
        QTest::keyClick(&choix, Qt::Key_Down);
        QTest::keyClick(&choix, Qt::Key_Down);
        QTest::keyClick(&choix, Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(choix.result(), 2);
    }
    {
        ChoixClasse choix({"CM1 A", "Club du midi"});
        choix.show();
        QVERIFY(QTest::qWaitForWindowActive(&choix));
        // Escape ends the choice with 0, the value that names no class.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(choix.result(), 0);
    }
    {
        ChoixClasse choix({"CM1 A", "Club du midi"});
        choix.show();
        auto* bouton = choix.findChild<QPushButton*>(QStringLiteral("Classe_2"));
        // The button's centre is mapped into the chooser's coordinates, because the touch points
        // below are given relative to the chooser.
        const QPoint centre = bouton->mapTo(&choix, bouton->rect().center());
        // Kept for the whole run, as Qt keeps its devices.
        static QPointingDevice* const doigt = QTest::createTouchDevice();
        QTest::touchEvent(&choix, doigt).press(0, centre, &choix);
        QTest::touchEvent(&choix, doigt).release(0, centre, &choix);
        QCOMPARE(choix.result(), 2);
    }
}

// Eight classes on a netbook's free area: every button whole on the screen.
void TestChoixClasse::tienDansUnPetitEcran() {
    std::vector<std::string> noms;
    for (int i = 1; i <= 8; ++i) {
        noms.push_back("Classe " + std::to_string(i));
    }
    const QSize ecran(1024, 560);
    // The second argument is the screen area the chooser must fit. With eight classes it must stay
    // within 1024×560 while each button keeps at least 56 px, lower than the 80 px of the default
    // case.
    ChoixClasse choix(noms, ecran);
    choix.show();
    QVERIFY(choix.sizeHint().height() <= ecran.height());
    QVERIFY(choix.sizeHint().width() <= ecran.width());
    for (auto* bouton : choix.findChildren<QPushButton*>()) {
        QVERIFY(bouton->height() >= 56);
    }
}

// A screen reader reads the question and each class by its name.
void TestChoixClasse::rienSansNomPourUnLecteurDEcran() {
    ChoixClasse choix({"CM1 A", "Club du midi", "CE2"});
    choix.show();
    QVERIFY(QTest::qWaitForWindowExposed(&choix));
    // Fn_ElementsSansNom lists accessible elements that have no name. On failure the whole
    // accessible tree is printed so the missing name can be found.
    const QStringList sansNom = Fn_ElementsSansNom(&choix);
    QVERIFY2(sansNom.isEmpty(),
             qPrintable(sansNom.join(u'\n') + QStringLiteral("\n") + Fn_ArbreAccessible(&choix)));
    for (const QString& nom :
         {QStringLiteral("Choisis ta classe"), QStringLiteral("Club du midi")}) {
        QVERIFY2(Fn_ElementNomme(&choix, nom) != nullptr, qPrintable(Fn_ArbreAccessible(&choix)));
    }
}

// One switch: the focus steps from class to class and round again; Space chooses.
void TestChoixClasse::balayageAUnSeulContacteur() {
    // The last argument is one hour, so the scan timer never steps during the test. Every step
    // comes from the avance() calls below.
    ChoixClasse choix({"CM1 A", "Club du midi", "CE2"}, {}, nullptr, {}, std::chrono::hours(1));
    choix.show();
    QVERIFY(QTest::qWaitForWindowExposed(&choix));
    auto* balayage = choix.findChild<Balayage*>();
    QVERIFY(balayage != nullptr);
    QStringList vus;
    // The focus starts on Classe_1. Four steps give 2, 3, then back round to 1, then 2.
    for (int pas = 0; pas < 4; ++pas) {
        balayage->avance();
        vus << choix.focusWidget()->objectName();
    }
    QCOMPARE(vus, (QStringList{"Classe_2", "Classe_3", "Classe_1", "Classe_2"}));
    // Space on the button that has the focus chooses it, so the result is 2.
    QTest::keyClick(choix.focusWidget(), Qt::Key_Space);
    QCOMPARE(choix.result(), 2);
}

QTEST_MAIN(TestChoixClasse)
#include "test_choix_classe.moc"
