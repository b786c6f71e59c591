// The board on a classroom's whiteboard: F11 shows it full screen, drawn as large
// as the screen holds from the pictures' 2x files; a click, a finger's touch or a
// key lands where it is drawn, as at the window's own size; F11 again brings the
// designed window back, every picture as it was.
#include "plateau_de_test.hpp"
#include "toile_de_test.hpp"
#include "vues_plateau.hpp"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The test runs on the screens of tests/support/ecrans_de_classe.json: a
// whiteboard's 1920 x 1080, a laptop's 1280 x 800 and a netbook's 1024 x 600.
QScreen* Fn_Ecran(const QString& nom) {
    for (QScreen* ecran : QGuiApplication::screens()) {
        if (ecran->name() == nom) {
            return ecran;
        }
    }
    qFatal("no screen %s", qPrintable(nom));
}

// The board shown on that screen, then F11: full screen once the platform has
// given it the whole screen.
void PleinEcranSur(Logique& plateau, const QString& nom) {
    const QRect ecran = Fn_Ecran(nom)->geometry();
    plateau.move(ecran.topLeft() + QPoint(10, 10));
    QTest::keyClick(plateau.windowHandle(), Qt::Key_F11);
    QVERIFY(plateau.isFullScreen());
    QTRY_COMPARE(plateau.geometry(), ecran);
}

// The sum of the differences of two colours' channels.
int Fn_Ecart(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

class TestPlateauPleinEcran : public QObject {
    Q_OBJECT

    PlateauDeTest m_jeu{0.0};

    // The board of level 1 over `parent`, not shown yet.
    std::unique_ptr<Logique> ouvre(QWidget* parent = nullptr) {
        m_jeu.joueur(1, 0);
        return std::make_unique<Logique>(m_jeu.son, m_jeu.messages, *m_jeu.fenetres, m_jeu.horloge,
                                         m_jeu.classe, m_jeu.dossiers.chemins,
                                         PlateauDeTest::kFichier, parent);
    }

private slots:
    void ceQuiEstDessineRecoitLesGestes_data() {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<double>("echelle");
        QTest::addColumn<int>("finesse");
        QTest::newRow("fenêtre") << QString() << 1.0 << 1;
        QTest::newRow("plein écran 1920 x 1080") << "tableau" << 1.68 << 2;
        QTest::newRow("plein écran 1280 x 800") << "portable" << 1.25 << 1;
        QTest::newRow("plein écran 1024 x 600") << "netbook" << 0.93 << 1;
    }
    void ceQuiEstDessineRecoitLesGestes() {
        QFETCH(QString, ecran);
        QFETCH(double, echelle);
        QFETCH(int, finesse);
        auto plateau = ouvre();
        plateau->show();
        QVERIFY(QTest::qWaitForWindowActive(plateau.get()));
        if (!ecran.isEmpty()) {
            PleinEcranSur(*plateau, ecran);
        }
        const ToileDeTest dessin(*plateau);
        QCOMPARE(dessin.echelle(), echelle);
        QWidget* toile = dessin.toile();
        const auto scene = [&](int s) {
            return Fn_Enfant<VueScene>(toile, QStringLiteral("Fond(%1)").arg(s));
        };
        const auto boite = [&](int k) {
            return Fn_Enfant<VuePersonnage>(toile, QStringLiteral("Personnage(%1)").arg(k));
        };
        QCOMPARE(scene(0)->image().size(), QSize(180, 180) * finesse);
        const ModelePlateau& modele = plateau->partie().modele();
        QCOMPARE(modele.nombreBoites(), 3);

        // The monkey clicked in the row, then a press on tree 3 with no move before
        // it, as a finger lands: no frame was lit, and the monkey goes there.
        dessin.clique(boite(0), QPoint(36, 36));
        QCOMPARE(modele.personnageChoisi(), 0);
        QVERIFY(!scene(2)->pointeurVisible());
        dessin.presse(scene(2), QPoint(90, 90));
        QCOMPARE(modele.etatScene(2), 0);

        // A finger's touches pick the second animal and put it in tree 1.
        dessin.touche(boite(1), QPoint(36, 36));
        QCOMPARE(modele.personnageChoisi(), 1);
        dessin.touche(scene(0), QPoint(90, 90));
        QCOMPARE(modele.etatScene(0), 1);

        // The keys, from the keyboard of the machine: the last animal to the last tree.
        for (const auto cle : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Space}) {
            QTest::keyClick(plateau->windowHandle(), cle);
        }
        QCOMPARE(modele.etatScene(1), 2);
        QVERIFY(Fn_Enfant<QPushButton>(toile, QStringLiteral("Btn_Vérifier"))->isVisible());

        // What the window shows at a point of a scene is that scene's picture there.
        const QImage montre = plateau->grab().toImage();
        for (const QPoint point : {QPoint(170, 10), QPoint(100, 174)}) {
            const QColor attendu = scene(1)->image().pixelColor(point * finesse);
            const QColor vu = montre.pixelColor(dessin.dansLaFenetre(scene(1), point) *
                                                montre.devicePixelRatio());
            QVERIFY2(Fn_Ecart(vu, attendu) < 60, qPrintable(vu.name() + " " + attendu.name()));
        }
    }

    void allerRetourRedessineLesScenesEtLaFiche() {
        auto plateau = ouvre();
        plateau->show();
        QVERIFY(QTest::qWaitForWindowActive(plateau.get()));
        // The level passed: the board's model has let the placement go, the scenes
        // still show it.
        PilotePlateau pilote(*plateau);
        pilote.poseTout(Fn_SolutionDuNiveau(m_jeu.dossiers.chemins.ressources, 1));
        pilote.verifie();
        QCOMPARE(plateau->partie().progression().courant, Niveau(2));
        const auto scene = [&](int s) { return pilote.scene(s)->image(); };
        const std::vector<QImage> avant{scene(0), scene(1), scene(2)};
        const QImage ficheAvant = Fn_Enfant<VueCarte>(plateau.get(), "Carte")->image();

        PleinEcranSur(*plateau, QStringLiteral("tableau"));
        const ToileDeTest dessin(*plateau);
        QCOMPARE(dessin.echelle(), 1.68);
        for (int s = 0; s < 3; ++s) {
            const QImage image =
                Fn_Enfant<VueScene>(dessin.toile(), QStringLiteral("Fond(%1)").arg(s))->image();
            QCOMPARE(image.size(), QSize(360, 360));
            // The animal standing there, drawn again from its 2x picture.
            QImage propre(QString::fromStdString(m_jeu.dossiers.chemins.ressources) +
                          QStringLiteral("fa%1@2x.png").arg(s, 2, 10, QLatin1Char('0')));
            QVERIFY(image.convertToFormat(QImage::Format_RGB32) !=
                    propre.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(Fn_Enfant<VueCarte>(dessin.toile(), "Carte")->image().size(), QSize(322, 1074));

        QTest::keyClick(plateau->windowHandle(), Qt::Key_F11);
        QVERIFY(!plateau->isFullScreen());
        QCOMPARE(plateau->size(), Logique::kTaille);
        QVERIFY(dessin.vue() == nullptr);
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(scene(s), avant[static_cast<std::size_t>(s)]);
        }
        QCOMPARE(Fn_Enfant<VueCarte>(plateau.get(), "Carte")->image(), ficheAvant);
        // The keyboard still reaches the board: the frame goes to the Suite button.
        QTest::keyClick(plateau->windowHandle(), Qt::Key_Right);
        QVERIFY(Fn_Enfant<QWidget>(plateau.get(), "Cadre_Clavier")->isVisible());
    }

    void ouvertPleinEcranDepuisUneFenetrePleinEcran() {
        QWidget roster;
        roster.showFullScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&roster));
        auto plateau = ouvre(&roster);
        QVERIFY(plateau->isFullScreen());
        plateau->show();
        plateau->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), plateau->windowHandle());
        QVERIFY(ToileDeTest(*plateau).vue() != nullptr);
        QTest::keyClick(plateau->windowHandle(), Qt::Key_F11);
        QCOMPARE(plateau->size(), Logique::kTaille);
    }
};

QTEST_MAIN(TestPlateauPleinEcran)
#include "test_plateau_plein_ecran.moc"
