// The class's page saved at a name the teacher chose, in a folder a classmate may
// write: never through a link planted there, and only the teacher's own file replaced.
#include "page_enregistree.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(PageEnregistree, SeulLeFichierDeLEnseignantEstRemplace) {
    DossierTemporaire dossier;
    DossierTemporaire maison;
    const std::string notes = maison.fichier("notes.txt");
    EcritOctets(notes, "mes notes");
    EcritOctets(dossier.fichier("ancienne.pdf"), "%PDF-1.4");
    fs::create_symlink(notes, dossier.fichier("lien.pdf"));
    fs::create_symlink(maison.fichier("nulle-part.txt"), dossier.fichier("pendant.pdf"));
    fs::create_directory(dossier.fichier("dossier.pdf"));
    const struct {
        const char* nom;
        PlacePage place;
    } cas[] = {
        {"neuve.pdf", PlacePage::Libre},   {"ancienne.pdf", PlacePage::FichierDeLEnseignant},
        {"lien.pdf", PlacePage::Autre},    {"pendant.pdf", PlacePage::Autre},
        {"dossier.pdf", PlacePage::Autre},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_PlacePage(dossier.chemin(), c.nom), c.place) << c.nom;
    }
    if (::geteuid() == 0) {
        // Root as the teacher: a file of another account is not theirs to replace.
        const std::string autre = dossier.fichier("camarade.pdf");
        EcritOctets(autre, "x");
        ASSERT_EQ(::chown(autre.c_str(), 4242, 4242), 0);
        EXPECT_EQ(Fn_PlacePage(dossier.chemin(), "camarade.pdf"), PlacePage::Autre);
    }

    // Written at a link's name, the page replaces the link, never what it leads to.
    for (const char* nom : {"lien.pdf", "pendant.pdf"}) {
        ASSERT_TRUE(Fn_EnregistrePage(dossier.fichier(nom), "%PDF-page")) << nom;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dossier.fichier(nom)))) << nom;
        EXPECT_EQ(LitOctets(dossier.fichier(nom)), "%PDF-page") << nom;
    }
    EXPECT_EQ(LitOctets(notes), "mes notes");
    EXPECT_FALSE(fs::exists(maison.fichier("nulle-part.txt")));
}

} // namespace
