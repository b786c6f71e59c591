// The file-system probes and the plain-text file reader.
#include "fichiers.hpp"
#include "systeme_fichiers.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(Sondes, FichiersDossiersEtEffacement) {
    DossierTemporaire dossier;
    const auto fichier = dossier.fichier(".cache.txt");
    EcritOctets(fichier, "x");
    EXPECT_TRUE(Fn_FichierExiste(fichier));
    EXPECT_FALSE(Fn_EstDossier(fichier));
    EXPECT_TRUE(Fn_FichierExiste(dossier.chemin()));
    EXPECT_TRUE(Fn_EstDossier(dossier.chemin()));
    const DossierOuvert ouvert(dossier.chemin());
    // Removing a name that is already gone is allowed, and retireFichier leaves a folder of that
    // name in place.
    ouvert.retireFichier(".cache.txt");
    EXPECT_FALSE(Fn_FichierExiste(fichier));
    ouvert.retireFichier(".cache.txt");
    std::filesystem::create_directory(dossier.fichier("d.txt"));
    ouvert.retireFichier("d.txt");
    EXPECT_TRUE(Fn_EstDossier(dossier.fichier("d.txt")));
}

TEST(LitTexte, MetCrLfApresChaqueLigne) {
    DossierTemporaire dossier;
    const struct {
        const char* contenu;
        const char* attendu;
    } cas[] = {
        {"a\r\nb", "a\r\nb\r\n"},         {"", ""},           {"a\r\n\r\n", "a\r\n\r\n"},
        {"a\rb\nc\r\n", "a\r\nb\nc\r\n"}, {"a\r\n", "a\r\n"},
    };
    // A CR, with or without a following LF, ends a line and becomes CR LF, while a lone LF stays
    // inside its line. A last line without an ending gains CR LF, and an empty file stays empty.
    for (const auto& c : cas) {
        const auto chemin = dossier.fichier("t.txt");
        EcritOctets(chemin, c.contenu);
        EXPECT_EQ(Fn_LitTexte(chemin), c.attendu) << "contenu: " << c.contenu;
    }
    // A missing file or a folder reads as the empty text.
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("absent.txt")), "");
    EXPECT_EQ(Fn_LitTexte(dossier.chemin()), "");
}

} // namespace
