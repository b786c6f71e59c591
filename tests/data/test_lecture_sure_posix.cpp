// Reading a file whatever stands at its name: only a regular file is read, links
// are followed for resources and refused for records, nothing ever waits on a
// named pipe or a device, and no file larger than its kind is read into memory.
#include "entete_wav.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "liste_fiches.hpp"

#include "fichiers_temporaires.hpp"

#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs `lecture`; a read still waiting after two seconds is a hang: the pipe at
// `tube` is then opened for writing, so that the test ends and says so.
template <typename T> T Fn_SansAttendre(std::function<T()> lecture, const std::string& tube) {
    auto resultat = std::async(std::launch::async, std::move(lecture));
    if (resultat.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        ADD_FAILURE() << "la lecture attend un écrivain sur " << tube;
        ::close(::open(tube.c_str(), O_RDWR | O_NONBLOCK));
    }
    return resultat.get();
}

void CreeSocket(const std::string& chemin) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    chemin.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(s);
}

TEST(LitFichierRegulier, SeulUnFichierOrdinaireEstLu) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("fiche"), "abc");
    fs::create_directory(dossier.fichier("dossier"));
    ASSERT_EQ(::mkfifo(dossier.fichier("tube").c_str(), 0644), 0);
    CreeSocket(dossier.fichier("socket"));
    fs::create_symlink(dossier.fichier("fiche"), dossier.fichier("lien"));
    fs::create_symlink("/dev/zero", dossier.fichier("lien_zero"));
    fs::create_symlink(dossier.fichier("tube"), dossier.fichier("lien_tube"));
    // A regular file whose every read fails (EIO).
    fs::create_symlink("/proc/self/mem", dossier.fichier("lien_memoire"));

    constexpr auto Lu = IssueLecture::Lu;
    constexpr auto Absent = IssueLecture::Absent;
    constexpr auto Illisible = IssueLecture::Illisible;
    const struct {
        const char* nom;
        IssueLecture suivis;
        IssueLecture refuses;
    } cas[] = {
        {"fiche", Lu, Lu},
        {"absent", Absent, Absent},
        {"absent/fiche", Absent, Absent},
        {"dossier", Illisible, Illisible},
        {"tube", Illisible, Illisible},
        {"socket", Illisible, Illisible},
        {"lien", Lu, Illisible},
        {"lien_zero", Illisible, Illisible},
        {"lien_tube", Illisible, Illisible},
        {"lien_memoire", Illisible, Illisible},
    };
    for (const auto& c : cas) {
        const std::string chemin = dossier.fichier(c.nom);
        for (const Liens liens : {Liens::Suivis, Liens::Refuses}) {
            const auto lu = Fn_SansAttendre<Lecture>(
                [&] { return Fn_LitFichierRegulier(chemin, 100, liens); }, dossier.fichier("tube"));
            const std::string cas =
                c.nom +
                std::string(liens == Liens::Suivis ? " (liens suivis)" : " (liens refusés)");
            EXPECT_EQ(lu.issue, liens == Liens::Suivis ? c.suivis : c.refuses) << cas;
            EXPECT_EQ(lu.octets, lu.issue == Lu ? "abc" : "") << cas;
            // What the teacher is told of a file that is there but cannot be read.
            EXPECT_EQ(lu.raison.empty(), lu.issue != Illisible) << cas;
        }
    }
    EXPECT_EQ(Fn_LitFichierRegulier("/dev/null", 100, Liens::Suivis).issue, Illisible);
}

// A file is read whole up to its kind's size; one byte more, announced or found by
// the read, and it is unreadable, never cut.
TEST(LitFichierRegulier, PlusGrandQueSonGenreIllisible) {
    DossierTemporaire dossier;
    const std::string contenu(100000, 'x');
    EcritOctets(dossier.fichier("f"), contenu);
    const auto lit = [&](std::size_t taille) {
        return Fn_LitFichierRegulier(dossier.fichier("f"), taille, Liens::Suivis);
    };
    EXPECT_EQ(lit(100000).octets, contenu);
    EXPECT_EQ(lit(200000).octets, contenu);
    for (const std::size_t taille : {std::size_t(99999), std::size_t(0)}) {
        const Lecture lu = lit(taille);
        EXPECT_EQ(lu.issue, IssueLecture::Illisible) << taille;
        EXPECT_EQ(lu.octets, "");
        EXPECT_NE(lu.raison.find("plus de " + std::to_string(taille) + " octets"),
                  std::string::npos)
            << lu.raison;
    }
    // What a size announced by the file system does not say: /proc files show 0, and
    // are read until the bound.
    const auto etat = Fn_LitFichierRegulier("/proc/self/status", 1 << 16, Liens::Suivis);
    ASSERT_EQ(etat.issue, IssueLecture::Lu);
    EXPECT_NE(etat.octets.find("Pid:"), std::string::npos);
    EXPECT_EQ(Fn_LitFichierRegulier("/proc/self/status", 20, Liens::Suivis).issue,
              IssueLecture::Illisible);
}

// Every reader of the game, given a named pipe, gives its empty answer at once.
TEST(LecteursDuJeu, TubeNommeLuCommeAbsent) {
    DossierTemporaire dossier;
    const std::string tube = dossier.fichier("lea.txt");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    EXPECT_EQ(Fn_SansAttendre<std::string>([&] { return Fn_LitFichierCode(tube); }, tube), "");
    EXPECT_EQ(Fn_SansAttendre<std::string>([&] { return Fn_LitFichierCode(tube, kGenreCatalogue); },
                                           tube),
              "");
    EXPECT_EQ(Fn_SansAttendre<std::string>([&] { return Fn_LitTexte(tube); }, tube), "");
    EXPECT_FALSE(
        Fn_SansAttendre<std::optional<std::string>>([&] { return Fn_LitFichierWav(tube); }, tube));
}

// A record reached through a link is no record; a resource may be a link.
TEST(LecteursDuJeu, LiensRefusesPourLesFichesSuivisPourLesRessources) {
    DossierTemporaire dossier;
    const std::string texte = "[nom]Lea\r\n[courant]3\r\n[score]60";
    ASSERT_TRUE(EcritFichierCode(dossier.fichier("cible"), texte).reussi);
    EcritOctets(dossier.fichier("cible.txt"), "a\r\nb");
    fs::create_symlink(dossier.fichier("cible"), dossier.fichier("lea.txt"));
    fs::create_symlink(dossier.fichier("cible.txt"), dossier.fichier("aide.txt"));
    EXPECT_EQ(Fn_LitFichierCode(dossier.fichier("lea.txt")), "");
    EXPECT_EQ(Fn_LitFichierCode(dossier.fichier("lea.txt"), kGenreCatalogue), texte);
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("aide.txt")), "a\r\nb\r\n");
}

TEST(LecteursDuJeu, TexteTropGrandLuCommeAbsent) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("a.txt"), std::string(kGenreTexte.tailleMax, 'a'));
    EcritOctets(dossier.fichier("b.txt"), std::string(kGenreTexte.tailleMax + 1, 'b'));
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("a.txt")).size(), kGenreTexte.tailleMax + 2);
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("b.txt")), "");
}

// A classmate's 1 MB of valid scrambled text under 400 names (hard links: 1 MB of
// their disk) is 400 unreadable records, none of them read: the reading of the
// folder grows by no more than a few megabytes, where it held 200 MB of names.
TEST(LecteursDuJeu, LiensDurVersUneFicheEnormeNeCoutentRien) {
    DossierTemporaire dossier;
    const std::string texte = "[nom]" + std::string((1 << 19) - 200, 'a') + "\r\n[courant]1";
    ASSERT_TRUE(EcritFichierCode(dossier.fichier("gros.txt"), texte).reussi);
    ASSERT_GT(std::filesystem::file_size(dossier.fichier("gros.txt")), std::uintmax_t(1000000));
    for (int i = 0; i < 400; ++i) {
        std::filesystem::create_hard_link(dossier.fichier("gros.txt"),
                                          dossier.fichier("lien" + std::to_string(i) + ".txt"));
    }
    EXPECT_EQ(Fn_LitFichierCode(dossier.fichier("gros.txt"), kGenreCatalogue), texte);

    // Measured in a child process of its own, whose peak is its own.
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        rusage avant{};
        ::getrusage(RUSAGE_SELF, &avant);
        const auto fiches = Fn_LitFiches(dossier.chemin());
        rusage apres{};
        ::getrusage(RUSAGE_SELF, &apres);
        bool illisibles = fiches.size() == 401;
        for (const auto& fiche : fiches) {
            illisibles = illisibles && fiche.texte.empty() && !fiche.illisible.empty();
        }
        const long croissanceKo = apres.ru_maxrss - avant.ru_maxrss;
        std::printf("401 noms d'une fiche de 1 Mo : le pic de mémoire croît de %ld Ko\n",
                    croissanceKo);
        ::_exit(illisibles && croissanceKo < 16 * 1024 ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

} // namespace
