// Reading a file whatever stands at its name: only a regular file is read, links
// are followed for resources and refused for records, and nothing ever waits on a
// named pipe or a device.
#include "entete_wav.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"

#include "fichiers_temporaires.hpp"

#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

    const struct {
        const char* nom;
        std::optional<std::string> suivis;
        std::optional<std::string> refuses;
    } cas[] = {
        {"fiche", "abc", "abc"},
        {"absent", std::nullopt, std::nullopt},
        {"dossier", std::nullopt, std::nullopt},
        {"tube", std::nullopt, std::nullopt},
        {"socket", std::nullopt, std::nullopt},
        {"lien", "abc", std::nullopt},
        {"lien_zero", std::nullopt, std::nullopt},
        {"lien_tube", std::nullopt, std::nullopt},
        {"lien_memoire", std::nullopt, std::nullopt},
    };
    for (const auto& c : cas) {
        const std::string chemin = dossier.fichier(c.nom);
        for (const Liens liens : {Liens::Suivis, Liens::Refuses}) {
            const auto lu = Fn_SansAttendre<std::optional<std::string>>(
                [&] { return Fn_LitFichierRegulier(chemin, 100, liens); }, dossier.fichier("tube"));
            EXPECT_EQ(lu, liens == Liens::Suivis ? c.suivis : c.refuses)
                << c.nom << (liens == Liens::Suivis ? " (liens suivis)" : " (liens refusés)");
        }
    }
    EXPECT_EQ(Fn_LitFichierRegulier("/dev/null", 100, Liens::Suivis), std::nullopt);
}

TEST(LitFichierRegulier, LitJusquALaLimite) {
    DossierTemporaire dossier;
    const std::string contenu(100000, 'x');
    EcritOctets(dossier.fichier("f"), contenu + "y");
    EXPECT_EQ(Fn_LitFichierRegulier(dossier.fichier("f"), 100000, Liens::Suivis), contenu);
    EXPECT_EQ(Fn_LitFichierRegulier(dossier.fichier("f"), 200000, Liens::Suivis), contenu + "y");
    EXPECT_EQ(Fn_LitFichierRegulier(dossier.fichier("f"), 0, Liens::Suivis), "");
    // What a size announced by the file system does not say: /proc files show 0.
    const auto etat = Fn_LitFichierRegulier("/proc/self/status", 1 << 16, Liens::Suivis);
    ASSERT_TRUE(etat);
    EXPECT_NE(etat->find("Pid:"), std::string::npos);
}

// Every reader of the game, given a named pipe, gives its empty answer at once.
TEST(LecteursDuJeu, TubeNommeLuCommeAbsent) {
    DossierTemporaire dossier;
    const std::string tube = dossier.fichier("lea.txt");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    EXPECT_EQ(Fn_SansAttendre<std::string>([&] { return Fn_LitFichierCode(tube); }, tube), "");
    EXPECT_EQ(
        Fn_SansAttendre<std::string>([&] { return Fn_LitFichierCode(tube, Liens::Suivis); }, tube),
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
    EXPECT_EQ(Fn_LitFichierCode(dossier.fichier("lea.txt"), Liens::Suivis), texte);
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("aide.txt")), "a\r\nb\r\n");
}

TEST(LecteursDuJeu, TexteTropGrandLuCommeAbsent) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("a.txt"), std::string(kTailleTexteMax, 'a'));
    EcritOctets(dossier.fichier("b.txt"), std::string(kTailleTexteMax + 1, 'b'));
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("a.txt")).size(), kTailleTexteMax + 2);
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("b.txt")), "");
}

} // namespace
