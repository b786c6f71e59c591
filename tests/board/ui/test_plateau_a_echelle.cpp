// The board on a screen too small for it, a netbook's 1024 x 600 under a panel:
// drawn smaller, and every click landing on what is drawn where it falls.
#include "plateau_de_test.hpp"
#include "toile.hpp"
#include "vues_plateau.hpp"

#include <QGraphicsProxyWidget>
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

    void clicsAEchelleSurCeQuiEstDessine() {
        PlateauDeTest jeu(0.0);
        jeu.joueur(1, 0);
        Logique& plateau = jeu.ouvre(PlateauDeTest::kFichier, kNetbook);
        QCOMPARE(plateau.size(), QSize(840, 538));

        auto* vue = plateau.findChild<QGraphicsView*>();
        QVERIFY(vue != nullptr);
        auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(vue->scene()->items().front());
        QVERIFY(proxy != nullptr);
        QWidget* toile = proxy->widget();
        QCOMPARE(toile->size(), Logique::kTaille);
        const auto ecranDe = [&](QWidget* controle, QPoint point) {
            return vue->mapFromScene(QPointF(controle->mapTo(toile, point)));
        };

        // The monkey's box, clicked where it is drawn, then the scene of tree 2.
        auto* singe = toile->findChild<VuePersonnage*>(QStringLiteral("Personnage(0)"));
        auto* scene = toile->findChild<VueScene*>(QStringLiteral("Fond(1)"));
        const QPoint boite = ecranDe(singe, QPoint(36, 36));
        QVERIFY(boite.x() < 840 && boite.y() < 538);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, boite);
        QCOMPARE(plateau.partie().modele().personnageChoisi(), 0);
        QTest::mouseMove(vue->viewport(), ecranDe(scene, QPoint(80, 80)));
        QTest::mouseMove(vue->viewport(), ecranDe(scene, QPoint(90, 90)));
        QVERIFY(scene->pointeurVisible());
        QTest::mousePress(vue->viewport(), Qt::LeftButton, {}, ecranDe(scene, QPoint(90, 90)));
        QCOMPARE(plateau.partie().modele().etatScene(1), 0);

        // What the window shows there is the scene's own picture, drawn smaller.
        const QImage vueEcran = plateau.grab().toImage();
        const QPoint dessine = ecranDe(scene, QPoint(150, 150));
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
