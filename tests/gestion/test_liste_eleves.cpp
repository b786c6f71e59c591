// A class list as the school gives it: ONDE's extraction in either encoding, with
// headings as its versions write them, a plain list of first names, and what is no
// list at all; then the names the records take.
#include "liste_eleves.hpp"

#include "cp1252.hpp"
#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <gtest/gtest.h>

namespace {

// The school sample's bytes exactly as stored.
std::string Fn_Onde() {
    return LitOctets(std::string(ZAPELO_SOURCE_DIR) + "/tests/gestion/echantillons/onde-ecole.csv");
}

TEST(ListeEleves, ExtractionDeLEcoleDansSesDeuxCodages) {
    const std::string onde = Fn_Onde();
    for (const std::string& octets :
         {onde, Fn_Cp1252VersUtf8(onde), "\xEF\xBB\xBF" + Fn_Cp1252VersUtf8(onde)}) {
        const ListeEleves liste = Fn_ListeEleves(octets);
        EXPECT_TRUE(liste.erreurs.empty()) << liste.erreurs.front();
        EXPECT_TRUE(liste.parClasse);
        ASSERT_EQ(liste.eleves.size(), 9U);
        EXPECT_EQ(liste.eleves[0], (EleveListe{2, Cp("Léa"), "MARTIN", "", "CM1 A"}));
        EXPECT_EQ(liste.eleves[4], (EleveListe{6, Cp("Noé"), Cp("LEFÈVRE"), "GARNIER", "CM1 A"}));
        EXPECT_EQ(liste.eleves[8], (EleveListe{10, Cp("Inès"), "BERNARD", "", "CE2 B"}));
    }
}

TEST(ListeEleves, EnTetesDesVersions) {
    for (const char* entete : {"Nom;Prénom;Classe", " NOM ÉLÈVE ; PRÉNOM ÉLÈVE ;LIBELLÉ CLASSE",
                               "nom de famille;prénom de l'élève;libellé de la classe",
                               "\"Nom élève\";\"Prénom élève\";\"Libellé classe\""}) {
        const ListeEleves liste = Fn_ListeEleves(std::string(entete) + "\nMARTIN;Léa;CM1 A\n");
        ASSERT_EQ(liste.eleves.size(), 1U) << entete;
        EXPECT_EQ(liste.eleves[0], (EleveListe{2, Cp("Léa"), "MARTIN", "", "CM1 A"})) << entete;
    }
    // A typographic apostrophe, a quoted field holding ";", a line ending with ";".
    const ListeEleves liste = Fn_ListeEleves(
        "Nom élève;Nom d\xE2\x80\x99usage élève;Prénom élève;\r\n\"A;B\";\"C \"\"D\"\"\";Zoé;\r\n");
    ASSERT_EQ(liste.eleves.size(), 1U);
    EXPECT_EQ(liste.eleves[0], (EleveListe{2, Cp("Zoé"), "A;B", "C \"D\"", ""}));
    // With no class column the list is not split by class, and each pupil's class is empty.
    EXPECT_FALSE(liste.parClasse);
}

TEST(ListeEleves, ListeSimpleDePrenoms) {
    for (const std::string& octets :
         {std::string("Prénom\nLéa\r\nTom \n\n  Zoé\n"), Cp("Prénom\nLéa\r\nTom \n\n  Zoé\n")}) {
        const ListeEleves liste = Fn_ListeEleves(octets);
        EXPECT_TRUE(liste.erreurs.empty());
        EXPECT_FALSE(liste.parClasse);
        EXPECT_EQ(liste.eleves, (std::vector<EleveListe>{{2, Cp("Léa"), "", "", ""},
                                                         {3, "Tom", "", "", ""},
                                                         {5, Cp("Zoé"), "", "", ""}}));
    }
}

// What is no list, and the lines that are not a pupil's: said, and no pupil kept
// that the caller could write while an error stands.
TEST(ListeEleves, CeQuiNEstPasUneListe) {
    const struct {
        std::string octets;
        std::vector<std::string> erreurs;
    } cas[] = {
        {"", {"ce fichier est vide."}},
        {" \r\n\n", {"ce fichier est vide."}},
        {"\xEF\xBB\xBF", {"ce fichier est vide."}},
        {std::string("L\xC3\xA9"
                     "a\0\0\x01\x02",
                     7),
         {"ce n'est pas un fichier texte (il contient des octets de contrôle) : ce n'est pas une "
          "liste de classe."}},
        {std::string("PK\x03\x04\x14\0\0\0", 8) +
             "mimetypeapplication/vnd.oasis.opendocument.spreadsheet",
         {"c'est un classeur ou une archive (.ods, .xlsx, .xls, .zip), pas une liste en texte : "
          "ouvrez-le dans votre tableur et enregistrez-le au format CSV, avec « ; » entre les "
          "colonnes."}},
        {"\xFF\xFEL\0\xE9\0",
         {"ce fichier est en UTF-16 : enregistrez-le en UTF-8 ou en ANSI "
          "(Windows-1252)."}},
        {"Nom;Date naissance\nMARTIN;01/01/2016\n",
         {"ligne 1 : la première ligne ne nomme pas de colonne « Prénom élève » : ce n'est pas "
          "une extraction d'ONDE. Une liste simple a un prénom par ligne, sans « ; »."}},
        {"Nom élève;Prénom élève;Libellé classe\nMARTIN;Léa;CM1 A\nDUPONT\n\nLéa\n"
         "\"DURAND;Zoé;CM1 A\nPETIT;[Tom];CM1 A\nROUX;Łucja;CM1 A\nBLANC;Tom;\n",
         {"ligne 3 : 1 colonne(s) au lieu de 3 : chaque ligne d'une extraction a les colonnes de "
          "la première.",
          "ligne 5 : 1 colonne(s) au lieu de 3 : chaque ligne d'une extraction a les colonnes de "
          "la première.",
          "ligne 6 : un guillemet n'est pas refermé.",
          "ligne 7 : « [ » ou « ] » dans le nom : les fiches du jeu ne peuvent pas les garder.",
          "ligne 8 : un signe que le jeu ne peut pas écrire (hors de Windows-1252).",
          "ligne 9 : pas de classe (la colonne « Libellé classe » est vide)."}},
        {"Léa\n\tTom\nMarie-Charlotte-Élisabeth-Anne\n",
         {"ligne 2 : un signe invisible (une tabulation, un caractère de contrôle) dans le nom.",
          "ligne 3 : « Marie-Charlotte-Élisabeth-Anne » a plus de 29 signes."}},
        {"Nom élève;Prénom élève\n", {"aucun élève dans ce fichier."}},
    };
    for (const auto& c : cas) {
        // The whole error list is compared, and the input bytes are printed when it differs.
        EXPECT_EQ(Fn_ListeEleves(c.octets).erreurs, c.erreurs) << c.octets;
    }
}

std::vector<EleveListe>
Fn_Eleves(const std::vector<std::pair<std::string, std::string>>& prenomsEtNoms) {
    std::vector<EleveListe> eleves;
    for (const auto& [prenom, nom] : prenomsEtNoms) {
        eleves.push_back({static_cast<int>(eleves.size()) + 2, Cp(prenom), Cp(nom), "", ""});
    }
    return eleves;
}

TEST(ListeEleves, NomsQuiPartageraientUneFiche) {
    // The school's file: two Léa, Zoé and Zoë, a usage name taken before the family's.
    std::vector<EleveListe> cm1;
    for (const auto& eleve : Fn_ListeEleves(Fn_Onde()).eleves) {
        if (eleve.classe == "CM1 A") {
            cm1.push_back(eleve);
        }
    }
    cm1.push_back(cm1.front()); // listed twice: one pupil
    // Six entries, one listed twice, give five names. Each shared first name takes a family
    // initial, Zoé and Zoë too, so names are compared without accents. Noé, alone, keeps the bare
    // first name.
    NomsClasse noms = Fn_NomsClasse(cm1);
    EXPECT_TRUE(noms.erreurs.empty());
    EXPECT_EQ(noms.noms, (std::vector<std::string>{Cp("Léa M"), Cp("Léa D"), Cp("Zoé R"),
                                                   Cp("Zoë D"), Cp("Noé")}));
    const auto ce2 = Fn_ListeEleves(Fn_Onde()).eleves;
    // From the sixth entry on, the other class alone: its Léa shares her first name with no one in
    // that list and stays bare.
    noms = Fn_NomsClasse({ce2.begin() + 5, ce2.end()});
    EXPECT_EQ(noms.noms, (std::vector<std::string>{Cp("Léa"), "Jade L", "Jade G", Cp("Inès")}));

    // As many letters as it takes, and only where it takes them.
    noms = Fn_NomsClasse(Fn_Eleves(
        {{"Léa", "MARTIN"}, {"Léa", "MOREAU"}, {"Léa", "DUPONT"}, {"Tom", "LI"}, {"Tom", "LIN"}}));
    EXPECT_TRUE(noms.erreurs.empty());
    // MARTIN and MOREAU share M, so both take two letters, Ma and Mo, while DUPONT needs only D;
    // LI is all of its name, so LIN needs Lin to differ.
    EXPECT_EQ(noms.noms, (std::vector<std::string>{Cp("Léa Ma"), Cp("Léa Mo"), Cp("Léa D"),
                                                   "Tom Li", "Tom Lin"}));

    // What no letter tells apart.
    noms = Fn_NomsClasse(Fn_Eleves({{"Léa", ""}, {"Lea", ""}, {"Tom", "PETIT"}}));
    // Léa and Lea with no family name would share one record: each line gets its own error, naming
    // both lines and proposing an initial; Tom PETIT gets none.
    EXPECT_EQ(noms.erreurs,
              (std::vector<std::string>{
                  "ligne 2 : plusieurs élèves s'appellent « Léa » (lignes 2, 3) et la liste ne "
                  "donne pas leur nom : ajoutez-y l'initiale du nom (« Léa M »).",
                  "ligne 3 : plusieurs élèves s'appellent « Lea » (lignes 2, 3) et la liste ne "
                  "donne pas leur nom : ajoutez-y l'initiale du nom (« Lea M »)."}));
    noms = Fn_NomsClasse(Fn_Eleves({{"Léa", "MARTIN"}, {"Lea", "Martin"}}));
    // Same first and family names up to accents and case: no letter tells them apart, so both
    // lines are refused.
    EXPECT_EQ(noms.erreurs.size(), 2U);
    EXPECT_EQ(noms.erreurs[0], "ligne 2 : même prénom et même nom qu'un autre élève de la classe "
                               "(lignes 2, 3) : le jeu ne peut pas les distinguer.");
}

} // namespace
