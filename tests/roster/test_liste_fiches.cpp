// Reading the reports folder into roster entries.
#include "chemins.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "liste_fiches.hpp"

#include "fichiers_temporaires.hpp"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Trie(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Entree, NomSurTrenteCaracteresPuisFichier) {
    const std::string nom29(29, 'x');
    const auto entree = Fn_EntreeJoueur(nom29, "xxx.txt");
    EXPECT_EQ(entree, nom29 + " xxx.txt");
    EXPECT_EQ(Fn_FichierDeEntree(entree), "xxx.txt");
    EXPECT_EQ(Fn_FichierDeEntree(Fn_EntreeJoueur("L\xE9"
                                                 "a",
                                                 "lea.txt")),
              "lea.txt");
    // A name made longer by hand is cut, so that the file name stays readable.
    EXPECT_EQ(Fn_FichierDeEntree(Fn_EntreeJoueur(std::string(60, 'n'), "n.txt")), "n.txt");
}

TEST(LitFiches, GardeLesJoueursEtIgnoreLeReste) {
    DossierTemporaire dossier;
    EcritFichierCode(dossier.fichier("lea.txt"), Fn_TexteNouveauJoueur("L\xE9"
                                                                       "a"));
    EcritFichierCode(Fn_CheminFichier(dossier.chemin(), "\xE9lodie.txt"),
                     Fn_TexteNouveauJoueur("\xC9lodie"));
    EcritFichierCode(dossier.fichier("sans_nom.txt"), "[score]5\r\n[courant]2");
    EcritFichierCode(dossier.fichier(".cache.txt"), Fn_TexteNouveauJoueur("Cach\xE9"));
    EcritFichierCode(dossier.fichier("note.doc"), Fn_TexteNouveauJoueur("Doc"));
    EcritOctets(dossier.fichier("vide.txt"), "\r\n");
    EcritOctets(dossier.fichier("texte.txt"), "pas un bilan");
    EcritOctets(dossier.fichier("binaire.txt"), std::string("\x00\xFF\x10", 3));
    EcritOctets(dossier.fichier("\xFF\xFE.txt"), "nom illisible");
    std::filesystem::create_directory(dossier.fichier("dossier.txt"));

    const auto entrees = Fn_EntreesJoueurs(Fn_LitFiches(dossier.chemin()));
    EXPECT_EQ(Trie(entrees), Trie({Fn_EntreeJoueur("L\xE9"
                                                   "a",
                                                   "lea.txt"),
                                   Fn_EntreeJoueur("\xC9lodie", "\xE9lodie.txt")}));
}

TEST(LitFiches, DossierAbsentDonneUneListeVide) {
    DossierTemporaire dossier;
    EXPECT_TRUE(Fn_LitFiches(dossier.chemin() + "absent/").empty());
}

} // namespace
