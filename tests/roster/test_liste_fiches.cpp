// Reading the reports folder into roster entries.
#include "chemins.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "liste_fiches.hpp"

#include "fichiers_temporaires.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Returns a sorted copy of the vector it is given. Both sides of a comparison go through it, so
// the result does not depend on the order in which the folder lists its files.
std::vector<std::string> Trie(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// An entry is the name padded to a 30-character column, then the file name. For 29 'x' this gives
// 29 + 1 space = 30 characters, then "xxx.txt". Fn_FichierDeEntree must give the file name back
// from any entry, including ones whose name is shorter or longer than the column.
TEST(Entree, NomSurTrenteCaracteresPuisFichier) {
    const std::string nom29(29, 'x');
    const auto entree = Fn_EntreeJoueur(nom29, "xxx.txt");
    EXPECT_EQ(entree, nom29 + " xxx.txt");
    EXPECT_EQ(Fn_FichierDeEntree(entree), "xxx.txt");
    // The literal is split as "L\xE9" "a" because a hex escape takes every hex digit that follows
    // it. Written as "\xE9a", the 'a' would join the escape instead of being its own letter.
    EXPECT_EQ(Fn_FichierDeEntree(Fn_EntreeJoueur("L\xE9"
                                                 "a",
                                                 "lea.txt")),
              "lea.txt");
    // A name made longer by hand is cut, so that the file name stays readable.
    EXPECT_EQ(Fn_FichierDeEntree(Fn_EntreeJoueur(std::string(60, 'n'), "n.txt")), "n.txt");
}

// Only the two records with a name and a .txt name are expected back. The other files are each
// expected to be left out: no [nom] line, a hidden name, a .doc extension, only a line break,
// plain text, binary bytes, an unreadable file name, and a folder named like a .txt file.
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

    // Fn_LitFiches gives the records read from the folder, and Fn_EntreesJoueurs turns them into
    // roster entries. Both lists are sorted before comparing, so only their contents are tested
    // here.
    const auto entrees = Fn_EntreesJoueurs(Fn_LitFiches(dossier.chemin()));
    EXPECT_EQ(Trie(entrees), Trie({Fn_EntreeJoueur("L\xE9"
                                                   "a",
                                                   "lea.txt"),
                                   Fn_EntreeJoueur("\xC9lodie", "\xE9lodie.txt")}));
}

// A reader is passed in place of the file read, and it counts its calls. The counter is atomic so
// the count stays right if the reads run on several threads.
TEST(LitFiches, ChaqueFicheLueUneFoisParLaLectureDonnee) {
    DossierTemporaire dossier;
    // Forty readable names, j0.txt to j39.txt, each with one byte.
    for (int i = 0; i < 40; ++i) {
        EcritOctets(dossier.fichier(std::string("j").append(std::to_string(i)).append(".txt")),
                    "x");
    }
    EcritOctets(dossier.fichier(".cache.txt"), "x");
    EcritOctets(dossier.fichier("note.doc"), "x");
    std::atomic<int> lectures{0};
    const auto fiches = Fn_LitFiches(dossier.chemin(), [&](const std::string& chemin) {
        ++lectures;
        // The text returned names its own file, so the check below can tell whether each record
        // holds the text read for that very file.
        return "[nom]" + std::filesystem::path(chemin).filename().string();
    });
    // Exactly 40 calls means that the hidden file and the .doc file were never read, and that no
    // file was read twice.
    EXPECT_EQ(lectures, 40);
    ASSERT_EQ(fiches.size(), std::size_t(40));
    for (const auto& fiche : fiches) {
        EXPECT_EQ(fiche.texte, "[nom]" + fiche.fichier);
    }
}

// The expected order ignores case and accents. The record with an empty name gives no entry, so 8
// records yield 7 names.
TEST(Entrees, DansLOrdreDeLaListe) {
    const auto fiche = [](const std::string& nom, const std::string& fichier) {
        return FicheLue{fichier, Fn_TexteNouveauJoueur(nom)};
    };
    const auto entrees = Fn_EntreesJoueurs(
        {fiche("zoe", "zoe.txt"), fiche("\xC9lodie", "\xE9lodie.txt"), fiche("Anna", "anna.txt"),
         fiche("elodie", "elodie.txt"), fiche("\xE9mile", "emile.txt"), fiche("Bob", "bob.txt"),
         fiche("", "vide.txt"), fiche("anna", "anna2.txt")});
    std::vector<std::string> noms;
    for (const auto& entree : entrees) {
        // Each name is the text before the first space, which works here because none of the test
        // names holds a space.
        noms.push_back(entree.substr(0, entree.find(' ')));
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"Anna", "anna", "Bob", "elodie", "\xC9lodie",
                                              "\xE9mile", "zoe"}));
}

// A path to a folder that does not exist must give an empty list. Since the test fails on any
// exception, it also must not throw.
TEST(LitFiches, DossierAbsentDonneUneListeVide) {
    DossierTemporaire dossier;
    EXPECT_TRUE(Fn_LitFiches(dossier.chemin() + "absent/").empty());
}

} // namespace
