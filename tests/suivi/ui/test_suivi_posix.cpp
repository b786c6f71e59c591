// What the teacher's window leaves out, said under its table: a folder that cannot be
// listed, events dated after the reading, a classmate's journal in a class's folder.
#include "suivi.hpp"

#include "classe_de_trente.hpp"
#include "dialogues_de_test.hpp"
#include "dossier_classe_de_test.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

// Each event here is kept out of the class and must instead be named in the state line under the
// table. The test checks every sentence that line gives.
class TestSuiviLaisses : public QObject {
    Q_OBJECT

private slots:
    void etatNommeCeQuiEstLaisse() {
        DossierTemporaire programme;
        HorlogeDeTest horloge;
        // The reports folder is named but not created, so the first reading meets a folder that is
        // missing and has to say so.
        const std::string bilans = programme.chemin() + "bilans/";
        DialoguesDeTest dialogues;
        DossierClasseDeTest dossier;
        Suivi fenetre(horloge, dossier, {{"classe", bilans}}, 0, ZAPELO_RESSOURCES_DIR "/",
                      dialogues);
        QSignalSpy lu(&fenetre, &Suivi::lu);
        auto* etat = fenetre.findChild<QLabel*>(QStringLiteral("Etat"));
        fenetre.actualise();
        QVERIFY(lu.wait());
        QVERIFY2(etat->text().contains(QStringLiteral("est absent ou ne peut pas être lu")),
                 qPrintable(etat->text()));

        // Now the folder exists and holds the whole class, plus a second journal for Camille whose
        // one event is dated far after the test clock's moment. The reading must leave that event
        // aside and count it as "camille.txt (1)".
        std::filesystem::create_directory(bilans);
        EcritClasseDeTrente(bilans, horloge.maintenant());
        EcritOctets(bilans + "camille.txt.bis.journal",
                    "2099-01-01T10:00:00+01:00;59;reussite;0;600\n");
        // Giving files to other accounts needs an effective user id of 0. Without it, the
        // classmate's journal and the ownership check are skipped entirely.
        const bool autresComptes = ::geteuid() == 0;
        if (autresComptes) {
            EcritOctets(bilans + "leo.txt.bis.journal", "2026-03-12T08:50:00+01:00;1;echec;3;60\n");
            // The folder becomes setgid and group-writable. Every entry then goes to user 4242 in
            // group 4200, except Léo's second journal, which goes to 4343, so that journal's owner
            // differs from its pupil's record.
            QCOMPARE(::chmod(bilans.c_str(), 02775), 0);
            for (const auto& entree : std::filesystem::directory_iterator(bilans)) {
                const bool camarade = entree.path().filename() == "leo.txt.bis.journal";
                QCOMPARE(::chown(entree.path().c_str(), camarade ? 4343 : 4242, 4200), 0);
            }
        }
        fenetre.actualise();
        QVERIFY(lu.wait());
        // Once the folder can be read, the state line opens with the time of reading; the
        // sentences about what was left out follow it.
        QVERIFY2(etat->text().startsWith(QStringLiteral("Lu à")), qPrintable(etat->text()));
        QVERIFY2(etat->text().contains(
                     QStringLiteral("Événements datés après la lecture, laissés de côté : "
                                    "camille.txt (1)")),
                 qPrintable(etat->text()));
        if (autresComptes) {
            QVERIFY2(etat->text().contains(QStringLiteral(
                         "Journaux d'un autre compte que leur élève, laissés de côté : "
                         "leo.txt.bis.journal")),
                     qPrintable(etat->text()));
        }
    }
};

QTEST_MAIN(TestSuiviLaisses)
#include "test_suivi_posix.moc"
