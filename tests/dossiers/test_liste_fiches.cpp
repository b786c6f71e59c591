// Reading the reports folder into roster entries.
#include "chemins.hpp"
#include "classe.hpp"
#include "cle_donnees.hpp"
#include "cp1252.hpp"
#include "crypte.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "liste_fiches.hpp"
#include "systeme_fichiers.hpp"

#include "fichiers_temporaires.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <map>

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
    // A name that is not UTF-8: only POSIX names are bytes; Windows' are UTF-16.
    if (kSeparateur == '/') {
        EcritOctets(dossier.fichier("\xFF\xFE.txt"), "nom illisible");
    }
    std::filesystem::create_directory(dossier.fichier("dossier.txt"));

    std::vector<std::string> entrees;
    for (const auto& entree : Classe(dossier.chemin()).entrees(Fn_LitFiches(dossier.chemin()))) {
        entrees.push_back(entree.entree);
    }
    EXPECT_EQ(Trie(entrees), Trie({Fn_EntreeJoueur("L\xE9"
                                                   "a",
                                                   "lea.txt"),
                                   Fn_EntreeJoueur("\xC9lodie", "\xE9lodie.txt")}));
}

TEST(LitFiches, ChaqueFicheLueUneFoisParLaLectureDonnee) {
    DossierTemporaire dossier;
    for (int i = 0; i < 40; ++i) {
        EcritOctets(dossier.fichier(std::string("j").append(std::to_string(i)).append(".txt")),
                    "x");
    }
    EcritOctets(dossier.fichier(".cache.txt"), "x");
    EcritOctets(dossier.fichier("note.doc"), "x");
    std::atomic<int> lectures{0};
    const auto fiches = Fn_LitFiches(dossier.chemin(), [&](const std::string& chemin) {
        ++lectures;
        return Lecture{
            IssueLecture::Lu, "[nom]" + std::filesystem::path(chemin).filename().string(), {}};
    });
    EXPECT_EQ(lectures, 40);
    ASSERT_EQ(fiches.size(), std::size_t(40));
    for (const auto& fiche : fiches) {
        EXPECT_EQ(fiche.texte, "[nom]" + fiche.fichier);
    }
}

// What cannot be read is said so, and why; a foreign file is read and left out of
// the roster. A name that no save could write again (a file made by hand) is not
// read at all.
TEST(LitFiches, IllisiblesNommesAvecLeurRaison) {
    DossierTemporaire dossier;
    const std::string longue = std::string(240, 'n') + ".txt";
    EcritOctets(dossier.fichier(longue),
                Fn_Crypte(Fn_TexteNouveauJoueur("Long"), Fn_CleDonnees()) + "\r\n");
    EcritFichierCode(dossier.fichier("lea.txt"), Fn_TexteNouveauJoueur("Lea"));
    EcritOctets(dossier.fichier("gros.txt"), std::string(kGenreFiche.tailleMax + 1, 'A'));
    EcritOctets(dossier.fichier("notes.txt"), "pas une fiche");
    std::map<std::string, std::pair<std::string, std::string>> lues;
    for (const auto& fiche : Fn_LitFiches(dossier.chemin())) {
        lues[fiche.fichier] = {fiche.texte, fiche.illisible};
    }
    ASSERT_EQ(lues.size(), 4u);
    EXPECT_EQ(lues["lea.txt"], std::pair(Fn_TexteNouveauJoueur("Lea"), std::string()));
    EXPECT_EQ(lues["notes.txt"], std::pair(std::string(), std::string()));
    EXPECT_EQ(lues["gros.txt"].first, "");
    EXPECT_NE(lues["gros.txt"].second.find("octets"), std::string::npos);
    EXPECT_EQ(lues[longue].first, "");
    EXPECT_NE(lues[longue].second.find("trop long"), std::string::npos);
}

// A name whose record's file a save could not write in the folder is refused when
// it is added: the folder's own path counts too.
TEST(NouveauNom, FichierTropLongPourLeDossierRefuse) {
    DossierTemporaire dossier;
    EXPECT_EQ(Fn_DefautNouveauNom(dossier.chemin(), std::string(29, 'x')), DefautNom::Aucun);
    EXPECT_EQ(Fn_DefautNouveauNom(dossier.chemin(), "L\xE9"
                                                    "a\x9D"),
              DefautNom::SigneInvisible);
    // A folder whose path leaves less than a record's name within the system's limit.
    std::string profond = dossier.chemin();
    while (profond.size() < Fn_LongueurCheminMax() - 40) {
        profond +=
            std::string(std::min<std::size_t>(200, Fn_LongueurCheminMax() - 40 - profond.size()),
                        'd') +
            "/";
    }
    std::error_code erreur;
    std::filesystem::create_directories(profond, erreur);
    ASSERT_FALSE(erreur) << erreur.message();
    EXPECT_EQ(Fn_DefautNouveauNom(profond, "Lea"), DefautNom::Aucun);
    EXPECT_EQ(Fn_DefautNouveauNom(profond, std::string(29, 'x')), DefautNom::FichierTropLong);
}

// Read in the background, the records come as their reads end: one that a share never
// answers is named as awaited while the others are given, each once, with the account
// that owns its file; it comes when its read does.
TEST(FichesEnLecture, LesFichesArriventSansAttendreCelleQuiBloque) {
    DossierTemporaire dossier;
    for (const char* nom : {"Anna", "Lea", "Tom", "Zoe"}) {
        EcritFichierCode(dossier.fichier(Fn_NomFichier(nom) + ".txt"), Fn_TexteNouveauJoueur(nom));
    }
    std::promise<void> liberation;
    std::shared_future<void> libre = liberation.get_future().share();
    FichesEnLecture fiches(dossier.chemin(), [libre](const std::string& chemin) {
        if (chemin.ends_with("tom.txt")) {
            libre.wait();
        }
        return Fn_LectureFichierCode(chemin);
    });
    EXPECT_FALSE(fiches.attends(std::chrono::milliseconds(300)));
    EXPECT_FALSE(fiches.finie());
    EXPECT_EQ(fiches.enAttente(), std::vector<std::string>{"tom.txt"});
    std::vector<std::string> arrivees;
    for (const auto& fiche : fiches.arrivees()) {
        arrivees.push_back(fiche.fichier);
        EXPECT_EQ(fiche.proprietaire, Fn_CompteCourant().compte);
    }
    EXPECT_EQ(Trie(arrivees), (std::vector<std::string>{"anna.txt", "lea.txt", "zoe.txt"}));
    EXPECT_TRUE(fiches.arrivees().empty());

    liberation.set_value();
    EXPECT_TRUE(fiches.attends(std::chrono::seconds(5)));
    const auto derniere = fiches.arrivees();
    ASSERT_EQ(derniere.size(), 1U);
    EXPECT_EQ(derniere[0].texte, Fn_TexteNouveauJoueur("Tom"));
    EXPECT_TRUE(fiches.enAttente().empty());
}

TEST(LitFiches, DossierAbsentDonneUneListeVide) {
    DossierTemporaire dossier;
    EXPECT_TRUE(Fn_LitFiches(dossier.chemin() + "absent/").empty());
}

} // namespace
