// Folder paths: splitting for the creation of missing levels, and creating them.
#include "chemins.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using Niveaux = std::vector<std::string>;

// Each case gives the root, which keeps its separator, and the levels after it. A trailing
// separator leaves an empty last level: "D:\\bilans\\" gives root "D:\\" and levels {"bilans",
// ""}, while "/srv/x" ends on "x". A UNC path's root takes in the server: "\\\\serveur\\".
TEST(DecoupeChemin, RacinesEtNiveaux) {
    const struct {
        const char* chemin;
        char separateur;
        const char* racine;
        Niveaux niveaux;
    } cas[] = {
        {"C:\\Jeux\\Logique\\bilans\\", '\\', "C:\\", {"Jeux", "Logique", "bilans", ""}},
        {"D:\\bilans\\", '\\', "D:\\", {"bilans", ""}},
        {"\\\\serveur\\partage\\jeux\\bilans\\",
         '\\',
         "\\\\serveur\\",
         {"partage", "jeux", "bilans", ""}},
        {"/home/classe/zapelo/bilans/", '/', "/", {"home", "classe", "zapelo", "bilans", ""}},
        {"/srv/x", '/', "/", {"srv", "x"}},
    };
    for (const auto& c : cas) {
        const auto decoupe = Fn_DecoupeChemin(c.chemin, c.separateur);
        // The path is streamed into the failure message so a failing case can be told apart in the
        // loop.
        EXPECT_EQ(decoupe.racine, c.racine) << c.chemin;
        EXPECT_EQ(decoupe.niveaux, c.niveaux) << c.chemin;
    }
}

// "/opt/zapelo" gains one '/', and "/" gets none, so the reports folder is "/bilans/" and never
// "//bilans/".
TEST(Chemins, AjouteLeSeparateurUneSeuleFois) {
    const Chemins chemins = Fn_Chemins("/opt/zapelo");
    EXPECT_EQ(chemins.app, "/opt/zapelo/");
    EXPECT_EQ(chemins.ressources, "/opt/zapelo/ressources/");
    EXPECT_EQ(chemins.bilans, "/opt/zapelo/bilans/");
    EXPECT_EQ(Fn_Chemins("/").bilans, "/bilans/");
}

TEST(CreeDossier, CreeLesNiveauxManquants) {
    DossierTemporaire dossier;
    const auto cible = dossier.chemin() + "Jeux/Logique/bilans/";
    EXPECT_TRUE(CreeDossier(cible).reussi);
    EXPECT_TRUE(std::filesystem::is_directory(cible));
    // A second call on the folder that now exists must still report success.
    EXPECT_TRUE(CreeDossier(cible).reussi);
}

// The file "Jeux" blocks the first missing level, yet the result names the whole path that was
// asked for, not the level that failed.
TEST(CreeDossier, EchecNommeLeCheminEtLaRaison) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("Jeux"), "un fichier, pas un dossier");
    const auto resultat = CreeDossier(dossier.chemin() + "Jeux/bilans/");
    EXPECT_FALSE(resultat.reussi);
    EXPECT_EQ(resultat.chemin, dossier.chemin() + "Jeux/bilans/");
    EXPECT_FALSE(resultat.raison.empty());
}

} // namespace
