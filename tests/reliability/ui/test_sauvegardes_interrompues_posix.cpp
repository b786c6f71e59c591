// A game process killed at random moments while it saves records over and over:
// afterwards every record on disk is the one before the save or the one after it,
// never a torn one, and the roster still lists exactly the players. The saving
// process is this program started again in a mode that saves in a loop and says
// after each save that it is done.
#include "classe.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "liste_fiches.hpp"
#include "progression.hpp"
#include "texte_balise.hpp"

#include "fichiers_temporaires.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include <sys/prctl.h>

namespace fs = std::filesystem;

namespace {

const char* const kModeSauveEnBoucle = "--sauve-en-boucle";

struct Joueur {
    const char* fichier;
    const char* nom;
};
constexpr Joueur kJoueurs[] = {{"lea.txt", "Lea"}, {"theo.txt", "Theo"}};

// What the saving process writes at step n: one value that no torn or mixed
// record could carry by chance.
Progression Fn_Etape(const Joueur& joueur, int n) {
    return {joueur.nom, Niveau(n), n * 7 + 3};
}

int SauveEnBoucle(const std::string& dossier, int debut) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::puts("pret");
    std::fflush(stdout);
    for (int n = debut; n < 30000; ++n) {
        for (const auto& joueur : kJoueurs) {
            if (!SauveCourant(dossier + joueur.fichier, Fn_Etape(joueur, n)).reussi) {
                return 3;
            }
            std::printf("%s %d\n", joueur.fichier, n);
            std::fflush(stdout);
        }
    }
    return 0;
}

// The step a record holds, or -1 when it is not exactly a record of that player.
int Fn_EtapeSurDisque(const std::string& dossier, const Joueur& joueur) {
    const std::string octets = LitOctets(dossier + joueur.fichier);
    const bool forme = octets.size() > 2 && octets.compare(octets.size() - 2, 2, "\r\n") == 0 &&
                       octets.find_first_not_of("0123456789ABCDEF") == octets.size() - 2;
    if (!forme) {
        return -1;
    }
    const std::string texte = Fn_LitFichierCode(dossier + joueur.fichier);
    const int n = std::atoi(Fn_LitCle(kCleCourant, texte).c_str());
    const auto attendu = Fn_Etape(joueur, n);
    return texte == Fn_TexteSauvegarde(attendu.nom, attendu.courant.numero(), attendu.score) ? n
                                                                                             : -1;
}

} // namespace

class TestSauvegardesInterrompues : public QObject {
    Q_OBJECT

private slots:
    void processusTueEnPleineSauvegarde() {
        DossierTemporaire dossier;
        std::map<std::string, int> surDisque;
        for (const auto& joueur : kJoueurs) {
            QVERIFY(SauveCourant(dossier.fichier(joueur.fichier), Fn_Etape(joueur, 0)).reussi);
            surDisque[joueur.fichier] = 0;
        }
        const unsigned graine = std::random_device{}();
        qInfo("graine des instants de coupure : %u", graine);
        std::mt19937 alea(graine);
        std::uniform_int_distribution<int> delaiUs(0, 25000);

        constexpr int kTours = 40;
        int sauvegardes = 0;
        int toursAvecPart = 0;
        for (int tour = 0; tour < kTours; ++tour) {
            int debut = 0;
            for (const auto& [fichier, n] : surDisque) {
                debut = std::max(debut, n + 1);
            }
            QProcess enfant;
            enfant.start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(kModeSauveEnBoucle),
                          QString::fromStdString(dossier.chemin()), QString::number(debut)});
            QVERIFY(enfant.waitForStarted());
            QVERIFY(enfant.waitForReadyRead(10000));
            QCOMPARE(enfant.readLine().trimmed(), QByteArray("pret"));
            std::this_thread::sleep_for(std::chrono::microseconds(delaiUs(alea)));
            ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
            QVERIFY(enfant.waitForFinished());
            QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);

            // The last save of each record reported done, and the one that may have
            // been under way when the process was killed.
            std::map<std::string, int> confirme = surDisque;
            std::map<std::string, int> enCours;
            for (const auto& joueur : kJoueurs) {
                enCours[joueur.fichier] = debut;
            }
            for (const QByteArray& ligne : enfant.readAllStandardOutput().split('\n')) {
                const auto mots = ligne.split(' ');
                if (mots.size() == 2) {
                    confirme[mots[0].toStdString()] = mots[1].toInt();
                    enCours[mots[0].toStdString()] = mots[1].toInt() + 1;
                    ++sauvegardes;
                }
            }
            for (const auto& joueur : kJoueurs) {
                const int n = Fn_EtapeSurDisque(dossier.chemin(), joueur);
                const int avant = confirme[joueur.fichier];
                const int apres = enCours[joueur.fichier];
                QVERIFY2(n == avant || n == apres,
                         qPrintable(QStringLiteral("tour %1, %2 : étape %3 sur le disque, %4 "
                                                   "confirmée, %5 en cours (-1 : fiche déchirée)")
                                        .arg(tour)
                                        .arg(joueur.fichier)
                                        .arg(n)
                                        .arg(avant)
                                        .arg(apres)));
                surDisque[joueur.fichier] = n;
            }
            // A ".part" beside the records: the kill came in the middle of a write.
            bool part = false;
            for (const auto& entree : fs::directory_iterator(dossier.chemin())) {
                part = part || entree.path().extension() == ".part";
            }
            toursAvecPart += part ? 1 : 0;
            // A half-written file is never taken for a player.
            QCOMPARE(Classe(dossier.chemin()).entrees(Fn_LitFiches(dossier.chemin())).size(),
                     size_t(2));
        }
        qInfo("%d coupures, %d sauvegardes confirmées, %d coupures en pleine écriture", kTours,
              sauvegardes, toursAvecPart);
        QVERIFY(sauvegardes > 0);
    }
};

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], kModeSauveEnBoucle) == 0) {
        return SauveEnBoucle(argv[2], std::atoi(argv[3]));
    }
    QCoreApplication application(argc, argv);
    TestSauvegardesInterrompues test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sauvegardes_interrompues_posix.moc"
