// The board on a screen too small for it, a netbook's 1024 x 600 under a panel:
// drawn smaller, and every click landing on what is drawn where it falls; and
// the factor a window is drawn at full screen, from a netbook to a whiteboard.
#include "plateau_de_test.hpp"
#include "toile.hpp"
#include "toile_de_test.hpp"
#include "vues_plateau.hpp"

#include <QGraphicsView>
#include <QPushButton>
#include <QTest>

namespace {

// What a netbook of 1024 x 600 under a 24-pixel panel leaves free.
const QSize kNetbook(1024, 576);

} // namespace

class TestPlateauAEchelle : public QObject {
    Q_OBJECT

private slots:
    void echelleSelonLEcran_data() {
        QTest::addColumn<QSize>("disponible");
        QTest::addColumn<double>("echelle");
        QTest::newRow("netbook 1024 x 600, panneau de 24") << kNetbook << 0.84;
        QTest::newRow("800 x 480") << QSize(800, 480) << 0.70;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.0;
        QTest::newRow("écran 2x de 2560 x 1600") << QSize(1280, 800) << 1.0;
        QTest::newRow("aucun écran") << QSize() << 1.0;
    }
    void echelleSelonLEcran() {
        QFETCH(QSize, disponible);
        QFETCH(double, echelle);
        QCOMPARE(Fn_EchelleAjustee(disponible, Logique::kTaille + QSize(16, 40)), echelle);
    }

    // Full screen, the largest factor in hundredths at which the whole surface fits:
    // up on a whiteboard, down on a netbook.
    void echellePleinEcran_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QSize>("toile");
        QTest::addColumn<double>("echelle");
        const QSize plateau = Logique::kTaille;
        const QSize roster(750, 471);
        QTest::newRow("plateau, tableau 1920 x 1080") << QSize(1920, 1080) << plateau << 1.68;
        QTest::newRow("plateau, 3840 x 2160 doublé") << QSize(1920, 1080) << plateau << 1.68;
        QTest::newRow("plateau, 2560 x 1440") << QSize(2560, 1440) << plateau << 2.25;
        QTest::newRow("plateau, 1280 x 800") << QSize(1280, 800) << plateau << 1.25;
        QTest::newRow("plateau, 1366 x 768") << QSize(1366, 768) << plateau << 1.2;
        QTest::newRow("plateau, 1280 x 1024 (4:3)") << QSize(1280, 1024) << plateau << 1.28;
        QTest::newRow("plateau, juste sa taille") << plateau << plateau << 1.0;
        QTest::newRow("plateau, netbook 1024 x 600") << QSize(1024, 600) << plateau << 0.93;
        QTest::newRow("plateau, 800 x 480") << QSize(800, 480) << plateau << 0.75;
        QTest::newRow("roster, tableau 1920 x 1080") << QSize(1920, 1080) << roster << 2.29;
        QTest::newRow("roster, netbook 1024 x 600") << QSize(1024, 600) << roster << 1.27;
        QTest::newRow("aucun écran") << QSize() << plateau << 1.0;
    }
    void echellePleinEcran() {
        QFETCH(QSize, ecran);
        QFETCH(QSize, toile);
        QFETCH(double, echelle);
        QCOMPARE(Fn_EchellePleinEcran(ecran, toile), echelle);
        if (ecran.isEmpty()) {
            return;
        }
        // It fits, and a hundredth more would not.
        const auto dessinee = [&](double e) { return QSizeF(toile) * e - QSizeF(1e-9, 1e-9); };
        QVERIFY(dessinee(echelle).width() <= ecran.width() &&
                dessinee(echelle).height() <= ecran.height());
        QVERIFY(dessinee(echelle + 0.01).width() > ecran.width() ||
                dessinee(echelle + 0.01).height() > ecran.height());
    }

    void clicsAEchelleSurCeQuiEstDessine() {
        PlateauDeTest jeu(0.0);
        jeu.joueur(1, 0);
        Logique& plateau = jeu.ouvre(PlateauDeTest::kFichier, kNetbook);
        QCOMPARE(plateau.size(), QSize(840, 538));

        const ToileDeTest dessin(plateau);
        QVERIFY(dessin.vue() != nullptr);
        QWidget* toile = dessin.toile();
        QCOMPARE(toile->size(), Logique::kTaille);

        // The monkey's box, clicked where it is drawn, then the scene of tree 2.
        auto* singe = toile->findChild<VuePersonnage*>(QStringLiteral("Personnage(0)"));
        auto* scene = toile->findChild<VueScene*>(QStringLiteral("Fond(1)"));
        const QPoint boite = dessin.dansLaFenetre(singe, QPoint(36, 36));
        QVERIFY(boite.x() < 840 && boite.y() < 538);
        dessin.clique(singe, QPoint(36, 36));
        QCOMPARE(plateau.partie().modele().personnageChoisi(), 0);
        auto* vue = dessin.vue();
        QTest::mouseMove(vue->viewport(), dessin.dansLaFenetre(scene, QPoint(80, 80)));
        QTest::mouseMove(vue->viewport(), dessin.dansLaFenetre(scene, QPoint(90, 90)));
        QVERIFY(scene->pointeurVisible());
        dessin.presse(scene, QPoint(90, 90));
        QCOMPARE(plateau.partie().modele().etatScene(1), 0);

        // What the window shows there is the scene's own picture, drawn smaller.
        const QImage vueEcran = plateau.grab().toImage();
        const QPoint dessine = dessin.dansLaFenetre(scene, QPoint(150, 150));
        const QColor attendu = scene->image().pixelColor(150, 150);
        const QColor montre = vueEcran.pixelColor(dessine);
        QVERIFY2(qAbs(montre.red() - attendu.red()) + qAbs(montre.green() - attendu.green()) +
                         qAbs(montre.blue() - attendu.blue()) <
                     60,
                 qPrintable(montre.name() + " " + attendu.name()));
    }
};

QTEST_MAIN(TestPlateauAEchelle)
#include "test_plateau_a_echelle.moc"
