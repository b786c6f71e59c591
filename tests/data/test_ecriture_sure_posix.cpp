// Saving a record in a folder that every account of the class may write: a
// classmate's links are never written through, two copies saving at once both
// succeed, and a save's temporary files neither show nor stay.
#include "fichier_code.hpp"

#include "fichiers_temporaires.hpp"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string kJournalSecret = "le journal de Lea, que personne d'autre ne peut lire\n";

std::set<std::string> Fn_NomsDuDossier(const std::string& dossier) {
    std::set<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier)) {
        noms.insert(entree.path().filename().string());
    }
    return noms;
}

bool Fn_EstProvisoire(const std::string& nom) {
    return nom.size() > 5 && nom.compare(nom.size() - 5, 5, ".part") == 0;
}

// Dates a file or a link itself, `age` ago.
void Vieillit(const std::string& chemin, std::chrono::hours age) {
    const auto date = std::chrono::system_clock::now() - age;
    const timespec quand{std::chrono::system_clock::to_time_t(date), 0};
    const timespec dates[2] = {quand, quand};
    ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), dates, AT_SYMLINK_NOFOLLOW), 0);
}

// A reports folder, and a file of Léa's own outside it, which a classmate who
// cannot write it would like the game to overwrite.
class EcritureSure : public ::testing::Test {
protected:
    EcritureSure() { EcritOctets(journal, kJournalSecret); }

    DossierTemporaire bilans;
    DossierTemporaire maison;
    const std::string journal = maison.fichier("journal");
};

// A link that a classmate planted under the name the save used to write to, and
// one in place of the record itself: the pupil's own file outside the folder is
// never written, and the record becomes a file of its own.
TEST_F(EcritureSure, LiensPlantesJamaisSuivis) {
    const std::string fiche = bilans.fichier("lea.txt");
    fs::create_symlink(journal, fiche + ".part");
    const std::string texte = "[nom]Lea\r\n[courant]2\r\n[score]27";

    ASSERT_TRUE(EcritFichierCode(fiche, texte).reussi);
    EXPECT_EQ(LitOctets(journal), kJournalSecret);
    EXPECT_EQ(Fn_LitFichierCode(fiche), texte);
    EXPECT_TRUE(fs::is_symlink(fiche + ".part"));

    fs::remove(fiche);
    fs::create_symlink(journal, fiche);
    ASSERT_TRUE(EcritFichierCode(fiche, texte).reussi);
    EXPECT_EQ(LitOctets(journal), kJournalSecret);
    EXPECT_EQ(fs::symlink_status(fiche).type(), fs::file_type::regular);
    EXPECT_EQ(Fn_LitFichierCode(fiche), texte);
    EXPECT_EQ(Fn_NomsDuDossier(bilans.chemin()),
              (std::set<std::string>{"lea.txt", "lea.txt.part"}));
}

// A classmate who watches the folder sees each temporary name as it appears and
// puts a link in its place at once. Nothing is written through the link, the save
// never removes it, and a save that says it succeeded put its own record in place
// unless the classmate's link won the last microsecond before the rename (which
// the classmate could have put there directly, the folder being theirs to write).
TEST_F(EcritureSure, LienMisALaPlaceDuFichierProvisoire) {
    const std::string fiche = bilans.fichier("lea.txt");

    const int veille = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(veille, 0);
    ASSERT_GE(::inotify_add_watch(veille, bilans.chemin().c_str(), IN_CREATE), 0);
    std::atomic<bool> fini{false};
    std::atomic<int> remplaces{0};
    std::thread camarade([&] {
        alignas(inotify_event) char tampon[4096];
        int n = 0;
        while (!fini) {
            pollfd attente{veille, POLLIN, 0};
            if (::poll(&attente, 1, 10) <= 0) {
                continue;
            }
            const ssize_t lus = ::read(veille, tampon, sizeof tampon);
            for (ssize_t i = 0; i < lus;) {
                const auto* evenement = reinterpret_cast<const inotify_event*>(tampon + i);
                i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
                const std::string nom = evenement->len > 0 ? evenement->name : "";
                if (!Fn_EstProvisoire(nom)) {
                    continue;
                }
                const std::string piege = bilans.fichier("piege" + std::to_string(++n));
                if (::symlink(journal.c_str(), piege.c_str()) != 0) {
                    continue;
                }
                if (::rename(piege.c_str(), bilans.fichier(nom).c_str()) == 0) {
                    ++remplaces;
                }
            }
        }
    });

    int reussies = 0;
    int lienALaPlace = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string texte = "[nom]Lea\r\n[courant]" + std::to_string(i % 88 + 1);
        const auto resultat = EcritFichierCode(fiche, texte);
        ASSERT_EQ(LitOctets(journal), kJournalSecret) << "sauvegarde " << i;
        if (!resultat.reussi) {
            EXPECT_FALSE(resultat.raison.empty());
            continue;
        }
        ++reussies;
        if (fs::is_symlink(fiche)) {
            ++lienALaPlace;
            fs::remove(fiche);
        } else {
            EXPECT_EQ(Fn_LitFichierCode(fiche), texte) << "sauvegarde " << i;
        }
    }
    fini = true;
    camarade.join();
    ::close(veille);

    EXPECT_EQ(LitOctets(journal), kJournalSecret);
    EXPECT_GT(remplaces, 0);
    // The classmate swaps each name a few microseconds after it appears, the check
    // before the rename comes after the write reached the disk: a save that let the
    // link take the record's place while saying it succeeded is a rare draw of the
    // scheduler, not the rule (a save that does not check does it every time).
    EXPECT_LE(lienALaPlace, 5);
    // What stays beside the records is the classmate's links, never a file of the saves.
    for (const auto& nom : Fn_NomsDuDossier(bilans.chemin())) {
        if (Fn_EstProvisoire(nom)) {
            EXPECT_TRUE(fs::is_symlink(bilans.fichier(nom))) << nom;
        }
    }
    std::printf("%d sauvegardes réussies sur 200, %d fichiers provisoires remplacés, %d fois "
                "le lien du camarade à la place de la fiche\n",
                reussies, remplaces.load(), lienALaPlace);
}

// The same pupil played on two computers: both copies save at the same moment,
// again and again. Each save succeeds and the record is always one of the two new
// ones, never the old one, and no temporary file is left.
TEST_F(EcritureSure, DeuxCopiesSauventEnMemeTemps) {
    const std::string fiche = bilans.fichier("lea.txt");
    const std::string ancienne = "[nom]Lea\r\n[courant]5\r\n[score]100";
    const std::string textes[2] = {"[nom]Lea\r\n[courant]6\r\n[score]235",
                                   "[nom]Lea\r\n[courant]5\r\n[score]86"};
    int gagnants[2] = {0, 0};
    for (int tour = 0; tour < 100; ++tour) {
        ASSERT_TRUE(EcritFichierCode(fiche, ancienne).reussi);
        int depart[2];
        ASSERT_EQ(::pipe(depart), 0);
        pid_t copies[2];
        for (int c = 0; c < 2; ++c) {
            copies[c] = ::fork();
            ASSERT_GE(copies[c], 0);
            if (copies[c] == 0) {
                ::close(depart[1]);
                char octet;
                // Both copies leave together when the pipe is closed.
                while (::read(depart[0], &octet, 1) < 0) {
                }
                ::_exit(EcritFichierCode(fiche, textes[c]).reussi ? 0 : 1);
            }
        }
        ::close(depart[0]);
        ::close(depart[1]);
        for (int c = 0; c < 2; ++c) {
            int statut = 0;
            ASSERT_EQ(::waitpid(copies[c], &statut, 0), copies[c]);
            EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0)
                << "tour " << tour << ", copie " << c;
        }
        const std::string surDisque = Fn_LitFichierCode(fiche);
        ASSERT_TRUE(surDisque == textes[0] || surDisque == textes[1])
            << "tour " << tour << " : " << surDisque;
        ++gagnants[surDisque == textes[0] ? 0 : 1];
        ASSERT_EQ(Fn_NomsDuDossier(bilans.chemin()), std::set<std::string>{"lea.txt"})
            << "tour " << tour;
    }
    std::printf("dernière écriture : copie 1 %d fois, copie 2 %d fois\n", gagnants[0], gagnants[1]);
}

// A failed save removes its own temporary file and nothing else: another copy's
// save under way and a classmate's file stay.
TEST_F(EcritureSure, EchecNEffaceQueSonPropreFichier) {
    fs::create_directory(bilans.fichier("lea.txt"));
    EcritOctets(bilans.fichier("lea.txt.part"), "autre");
    EcritOctets(bilans.fichier("lea.txt.Q2x9LmPa7TzR.part"), "une autre copie");
    const auto avant = Fn_NomsDuDossier(bilans.chemin());
    const auto resultat = EcritFichierCode(bilans.fichier("lea.txt"), "[nom]Lea");
    EXPECT_FALSE(resultat.reussi);
    EXPECT_EQ(Fn_NomsDuDossier(bilans.chemin()), avant);
    EXPECT_EQ(LitOctets(bilans.fichier("lea.txt.part")), "autre");
}

// The record has mode 0644 whatever the umask, so every account lists it.
TEST_F(EcritureSure, FicheLisibleParToutLeMonde) {
    const mode_t ancien = ::umask(077);
    const auto resultat = EcritFichierCode(bilans.fichier("lea.txt"), "[nom]Lea");
    ::umask(ancien);
    ASSERT_TRUE(resultat.reussi);
    struct stat etat {};
    ASSERT_EQ(::stat(bilans.fichier("lea.txt").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0644u);
}

// What a crash of this account's saves leaves goes after a day: exactly the saves'
// own name pattern, regular files, this account's own. A classmate's files that end
// in ".part", links (even under that pattern), folders, other accounts' files and
// recent saves stay.
TEST_F(EcritureSure, ProvisoiresAbandonnesEffaces) {
    const auto pose = [&](const std::string& nom, std::chrono::hours age) {
        EcritOctets(bilans.fichier(nom), "x");
        Vieillit(bilans.fichier(nom), age);
    };
    using std::chrono::hours;
    pose("lea.txt", hours(100));
    pose("lea.txt.kP3sQ8vZ1xYw.part", hours(49));
    pose("LEA.TXT.abcdefABCDEF.part", hours(30));
    pose("theo.txt.Ab12Cd34Ef56.part", hours(23));
    pose("lea.txt.part", hours(25));
    pose("devoir.part", hours(100));
    pose("notes.partie", hours(100));
    pose("lea.txt.kP3sQ8vZ1xY.part", hours(100));
    pose("lea.txt.kP3sQ8vZ1x-Y.part", hours(100));
    pose("devoir.doc.kP3sQ8vZ1xYw.part", hours(100));
    pose(".cache.txt.kP3sQ8vZ1xYw.part", hours(100));
    fs::create_symlink(journal, bilans.fichier("theo.txt.part"));
    Vieillit(bilans.fichier("theo.txt.part"), hours(30));
    fs::create_symlink(journal, bilans.fichier("zoe.txt.Zz99Yy88Xx77.part"));
    Vieillit(bilans.fichier("zoe.txt.Zz99Yy88Xx77.part"), hours(30));
    fs::create_directory(bilans.fichier("vieux.txt.AAAAAAAAAAAA.part"));
    Vieillit(bilans.fichier("vieux.txt.AAAAAAAAAAAA.part"), hours(100));
    const bool root = ::geteuid() == 0;
    if (root) {
        // A classmate's save left by a crash is the classmate's to clean.
        pose("noe.txt.Qq11Ww22Ee33.part", hours(100));
        ASSERT_EQ(::lchown(bilans.fichier("noe.txt.Qq11Ww22Ee33.part").c_str(), 54321, 54321), 0);
    }
    auto attendus = Fn_NomsDuDossier(bilans.chemin());
    attendus.erase("lea.txt.kP3sQ8vZ1xYw.part");
    attendus.erase("LEA.TXT.abcdefABCDEF.part");

    EffaceProvisoiresAbandonnes(bilans.chemin(), std::chrono::system_clock::now());
    EXPECT_EQ(Fn_NomsDuDossier(bilans.chemin()), attendus);
    EXPECT_EQ(LitOctets(journal), kJournalSecret);
    EffaceProvisoiresAbandonnes(bilans.chemin() + "absent/", std::chrono::system_clock::now());
}

// "Léa" added on one computer and "LEA" on another at the same moment: both map to
// lea.txt. Exactly one addition succeeds each time, the other is told that the name
// is taken, the record is the winner's, whole, and no temporary file stays.
TEST_F(EcritureSure, DeuxAjoutsDUnMemeNomUnSeulGagne) {
    const std::string fiche = bilans.fichier("lea.txt");
    const std::string textes[2] = {"[nom]L\xE9"
                                   "a\r\n[score]0\r\n[courant]1\r\n",
                                   "[nom]LEA\r\n[score]0\r\n[courant]1\r\n"};
    for (int tour = 0; tour < 100; ++tour) {
        fs::remove(fiche);
        int depart[2];
        int issues[2];
        ASSERT_EQ(::pipe(depart), 0);
        ASSERT_EQ(::pipe(issues), 0);
        pid_t copies[2];
        for (int c = 0; c < 2; ++c) {
            copies[c] = ::fork();
            ASSERT_GE(copies[c], 0);
            if (copies[c] == 0) {
                ::close(depart[1]);
                char octet;
                while (::read(depart[0], &octet, 1) < 0) {
                }
                const char issue = static_cast<char>(
                    '0' + static_cast<int>(CreeFichierCode(fiche, textes[c]).issue));
                ::_exit(::write(issues[1], &issue, 1) == 1 ? 0 : 1);
            }
        }
        ::close(depart[0]);
        ::close(depart[1]);
        ::close(issues[1]);
        for (const pid_t copie : copies) {
            int statut = 0;
            ASSERT_EQ(::waitpid(copie, &statut, 0), copie);
        }
        char lues[3] = {};
        ASSERT_EQ(::read(issues[0], lues, 2), 2);
        ::close(issues[0]);
        std::multiset<char> obtenues(lues, lues + 2);
        const char creee = '0' + static_cast<int>(IssueCreation::Creee);
        const char prise = '0' + static_cast<int>(IssueCreation::NomPris);
        ASSERT_EQ(obtenues, (std::multiset<char>{creee, prise})) << "tour " << tour;
        const std::string surDisque = Fn_LitFichierCode(fiche);
        ASSERT_TRUE(surDisque == textes[0] || surDisque == textes[1]) << "tour " << tour;
        ASSERT_EQ(Fn_NomsDuDossier(bilans.chemin()), std::set<std::string>{"lea.txt"})
            << "tour " << tour;
    }
}

// Whatever stands at the name, even a link that leads nowhere, keeps the addition
// from replacing it; a failure is told apart from a name taken.
TEST_F(EcritureSure, AjoutNeRemplaceRien) {
    fs::create_symlink(bilans.fichier("nulle-part"), bilans.fichier("lien.txt"));
    fs::create_directory(bilans.fichier("dossier.txt"));
    ASSERT_TRUE(EcritFichierCode(bilans.fichier("lea.txt"), "[nom]Lea").reussi);
    for (const char* nom : {"lien.txt", "dossier.txt", "lea.txt"}) {
        EXPECT_EQ(CreeFichierCode(bilans.fichier(nom), "[nom]Autre").issue, IssueCreation::NomPris)
            << nom;
    }
    EXPECT_TRUE(fs::is_symlink(bilans.fichier("lien.txt")));
    EXPECT_EQ(Fn_LitFichierCode(bilans.fichier("lea.txt")), "[nom]Lea");
    const auto echec = CreeFichierCode(bilans.fichier("absent/noe.txt"), "[nom]Noe");
    EXPECT_EQ(echec.issue, IssueCreation::Echec);
    EXPECT_FALSE(echec.raison.empty());
    EXPECT_EQ(CreeFichierCode(bilans.fichier("noe.txt"), "[nom]Noe").issue, IssueCreation::Creee);
    EXPECT_EQ(Fn_LitFichierCode(bilans.fichier("noe.txt")), "[nom]Noe");
    EXPECT_EQ(Fn_NomsDuDossier(bilans.chemin()),
              (std::set<std::string>{"lien.txt", "dossier.txt", "lea.txt", "noe.txt"}));
}

} // namespace
