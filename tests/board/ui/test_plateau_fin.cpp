// The board on a screen that doubles everything: its pictures come from their
// "@2x" files, drawn pixel for pixel, and a character placed there lands where it
// does at the ordinary size.
#include "geometrie_plateau.hpp"
#include "plateau_de_test.hpp"
#include "vues_plateau.hpp"

#include <QApplication>
#include <QTest>

class TestPlateauFin : public QObject {
    Q_OBJECT

private slots:
    void imagesAuDoubleEtPersonnagePose() {
        PlateauDeTest jeu(0.0);
        jeu.joueur(1, 0);
        Logique& plateau = jeu.ouvre();
        PilotePlateau& pilote = *jeu.pilote;
        const DossiersDeTest& dossiers = jeu.dossiers;

        // The scene is its 360 x 360 picture, not the 180 x 180 one enlarged.
        const QImage double_(QString::fromStdString(dossiers.chemins.ressources + "fa00@2x.png"));
        QCOMPARE(double_.size(), QSize(360, 360));
        QImage scene = pilote.scene(0)->image();
        QCOMPARE(scene.size(), QSize(360, 360));
        for (const QPoint point : {QPoint(1, 1), QPoint(101, 37), QPoint(251, 300)}) {
            QCOMPARE(scene.pixel(point),
                     double_.convertToFormat(QImage::Format_RGB32).pixel(point));
        }
        QCOMPARE(pilote.boite(0)->image().size(), QSize(144, 144));
        QCOMPARE(Fn_Enfant<VueCarte>(&plateau, QStringLiteral("Carte"))->image().size(),
                 QSize(322, 1074));

        // The monkey on scene 0: drawn inside its cell, at twice its coordinates.
        const std::string solution = Fn_SolutionDuNiveau(dossiers.chemins.ressources, 1);
        QCOMPARE(solution.size(), std::size_t(3));
        const int s = static_cast<int>(solution.find('@'));
        const QImage avant = pilote.scene(s)->image();
        pilote.pose('@', s);
        const QImage apres = pilote.scene(s)->image();
        const PointDeChute chute = Fn_PointDeChute(s);
        const PointChaud chaud = Fn_PointChaud('@');
        const QRect cellule(QPoint(chute.x - chaud.decalageX, chute.y + chaud.decalageY) * 2,
                            QSize(180, 180));
        int changes = 0;
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 360; ++x) {
                if (apres.pixel(x, y) != avant.pixel(x, y)) {
                    QVERIFY2(cellule.contains(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    ++changes;
                }
            }
        }
        QVERIFY(changes > 1000);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestPlateauFin test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_plateau_fin.moc"
