// Pictures of the resource folder replaced by a named pipe or by a huge file: the
// roster, the results and the board open at once without them, as where a picture
// is missing, and nothing waits for a writer.
#include "doubles_fenetres.hpp"
#include "garde_tube.hpp"
#include "ressources_de_test.hpp"
#include "roster_de_test.hpp"
#include "texte_qt.hpp"

#include "fichiers_temporaires.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

class TestRessourcesHostiles : public QObject {
    Q_OBJECT

private slots:
    void imageRemplacee_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("tube");
        for (const char* fichier : {"accueil.bmp", "zapelo.ico", "final.bmp", "stop.gif",
                                    "suite.gif", "fa00.bmp", "A.bmp", "@.bmp"}) {
            QTest::newRow(qPrintable(QStringLiteral("tube à la place de %1").arg(fichier)))
                << QString::fromLatin1(fichier) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 de 2 Go").arg(fichier)))
                << QString::fromLatin1(fichier) << false;
        }
    }
    void imageRemplacee() {
        QFETCH(QString, fichier);
        QFETCH(bool, tube);
        RessourcesDeTest ressources;
        const std::string chemin = ressources.chemin(fichier.toStdString());
        ressources.retire(fichier.toStdString());
        if (tube) {
            QCOMPARE(::mkfifo(chemin.c_str(), 0644), 0);
        } else {
            // Sparse: two gigabytes that take no room on the disk, and that a reader
            // taking them whole would hold in memory.
            EcritOctets(chemin, "BM");
            std::filesystem::resize_file(chemin, std::uintmax_t(2) << 30);
        }
        RosterDeTest jeu;
        jeu.dossiers.chemins.ressources = ressources.dossier();
        jeu.dossiers.ecritFiche(
            "lea.txt", Fn_VersCp1252(QStringLiteral("[nom]Léa\r\n[courant]1\r\n[score]5")).value());
        GardeTube garde({chemin});

        jeu.ouvre();
        QString champion;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            if (auto* etiquette = fenetre->findChild<QLabel*>(QStringLiteral("Etiq_Champion"))) {
                champion = etiquette->text();
            }
        });
        QTest::mouseClick(jeu.bouton("Btn_Score"), Qt::LeftButton);
        const auto plateau = jeu.commence(QStringLiteral("Léa"));

        QVERIFY2(!garde.arrete(), "une fenêtre attendait un écrivain sur le tube");
        QCOMPARE(champion, QStringLiteral("000005 - Léa"));
        QCOMPARE(plateau.titre, QStringLiteral("Zapelo - Léa - étape n°: 1/88"));
        QVERIFY(jeu.messages.montres.empty());
    }
};

QTEST_MAIN(TestRessourcesHostiles)
#include "test_ressources_hostiles_posix.moc"
