// Folder paths: splitting for the creation of missing levels, and creating them.
#include "chemins.hpp"

#include "fichiers.hpp"
#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using Niveaux = std::vector<std::string>;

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
        // Windows takes "/" too, as a setting may be written.
        {"C:/Jeux\\bilans/", '\\', "C:/", {"Jeux", "bilans", ""}},
        {"//serveur/partage\\x", '\\', "//serveur/", {"partage", "x"}},
        {"/home/classe/zapelo/bilans/", '/', "/", {"home", "classe", "zapelo", "bilans", ""}},
        {"/srv/x", '/', "/", {"srv", "x"}},
    };
    for (const auto& c : cas) {
        const auto decoupe = Fn_DecoupeChemin(c.chemin, c.separateur);
        EXPECT_EQ(decoupe.racine, c.racine) << c.chemin;
        EXPECT_EQ(decoupe.niveaux, c.niveaux) << c.chemin;
    }
}

#ifndef _WIN32
TEST(Chemins, AjouteLeSeparateurUneSeuleFois) {
    const Chemins chemins = Fn_Chemins("/opt/zapelo");
    EXPECT_EQ(chemins.app, "/opt/zapelo/");
    EXPECT_EQ(chemins.ressources, "/opt/zapelo/ressources/");
    EXPECT_EQ(chemins.bilans, "/opt/zapelo/bilans/");
    EXPECT_EQ(Fn_Chemins("/").bilans, "/bilans/");
}
#endif

// The records' folder that the installation's settings name, on the system the tests
// run on: absolute or from the program's folder, with the system's separators and one
// final separator; an empty setting leaves bilans/ beside the program.
TEST(Chemins, DossierDesBilansRegle) {
    const struct {
        const char* programme;
        const char* reglage;
        const char* bilans;
    } cas[] = {
#ifdef _WIN32
        {"C:\\Program Files\\Zapelo", "C:\\ProgramData\\Zapelo\\bilans",
         "C:\\ProgramData\\Zapelo\\bilans\\"},
        {"C:\\Zapelo", "\\\\serveur\\classe\\bilans\\", "\\\\serveur\\classe\\bilans\\"},
        {"C:\\Zapelo", "//serveur/classe/\xC3\x89l\xC3\xA8ves",
         "\\\\serveur\\classe\\\xC3\x89l\xC3\xA8ves\\"},
        {"E:\\Zapelo", "partage/bilans", "E:\\Zapelo\\partage\\bilans\\"},
        {"E:\\Zapelo", "", "E:\\Zapelo\\bilans\\"},
#else
        {"/opt/zapelo", "/srv/classe/bilans", "/srv/classe/bilans/"},
        {"/opt/zapelo", "/srv/classe/\xC3\x89l\xC3\xA8ves/", "/srv/classe/\xC3\x89l\xC3\xA8ves/"},
        {"/media/cle/zapelo", "partage/bilans", "/media/cle/zapelo/partage/bilans/"},
        {"/opt/zapelo", "", "/opt/zapelo/bilans/"},
#endif
    };
    for (const auto& c : cas) {
        const Chemins chemins = Fn_Chemins(c.programme, c.reglage);
        EXPECT_EQ(chemins.bilans, c.bilans) << c.reglage;
        EXPECT_EQ(chemins.ressources, chemins.app + "ressources" + kSeparateur) << c.reglage;
    }
}

// The installation's classes from its settings: each "classe.NOM" line a class, its
// folder as the records' folder is taken; none, and the records' folder is the one class.
TEST(Chemins, ClassesDesReglages) {
#ifdef _WIN32
    const std::string app = "C:\\Zapelo\\";
    const std::string cm2 = "\\\\serveur\\cm2\\";
    const std::string club = "C:\\Zapelo\\club\\";
#else
    const std::string app = "/opt/zapelo/";
    const std::string cm2 = "//serveur/cm2/";
    const std::string club = "/opt/zapelo/club/";
#endif
    Reglages reglages;
    reglages.valeurs = {{"bilans", "ailleurs"},
                        {"classe.CM2 B", "//serveur/cm2"},
                        {"classe.Club du midi", "club"},
                        {"classe.", "sans-nom"},
                        {"classe.Vide", ""},
                        {"verrou", "poste"}};
    const auto classes = Fn_Classes(app, reglages, app + "bilans" + kSeparateur);
    EXPECT_EQ(classes, (std::vector<ClasseInstallee>{{"CM2 B", cm2}, {"Club du midi", club}}));

    // The class's name as a teacher types it: case, accents, spaces and dashes aside.
    for (const char* nom : {"CM2 B", "cm2b", "Cm2-b", " CM2  B "}) {
        const auto* classe = Fn_ClasseNommee(classes, nom);
        ASSERT_NE(classe, nullptr) << nom;
        EXPECT_EQ(classe->nom, "CM2 B");
    }
    EXPECT_EQ(Fn_ClasseNommee(classes, "club du m\xC3\xAE"
                                       "di")
                  ->nom,
              "Club du midi");
    for (const char* nom : {"CM2", "", "../cm2", "CM2 B\xE9"}) {
        EXPECT_EQ(Fn_ClasseNommee(classes, nom), nullptr) << nom;
    }

    reglages.valeurs = {{"bilans", "ailleurs"}};
    EXPECT_EQ(Fn_Classes(app, reglages, "X"), (std::vector<ClasseInstallee>{{"classe", "X"}}));
}

TEST(CreeDossier, CreeLesNiveauxManquants) {
    DossierTemporaire dossier;
    const auto cible = dossier.chemin() + "Jeux/Logique/bilans/";
    EXPECT_TRUE(CreeDossier(cible).reussi);
    EXPECT_TRUE(std::filesystem::is_directory(cible));
    EXPECT_TRUE(CreeDossier(cible).reussi);
}

TEST(CreeDossier, EchecNommeLeCheminEtLaRaison) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("Jeux"), "un fichier, pas un dossier");
    const auto resultat = CreeDossier(dossier.chemin() + "Jeux/bilans/");
    EXPECT_FALSE(resultat.reussi);
    EXPECT_EQ(resultat.chemin, dossier.chemin() + "Jeux/bilans/");
    EXPECT_FALSE(resultat.raison.empty());
}

} // namespace
