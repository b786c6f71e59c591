// Taking a level's script out of the catalogue.
#include "catalogue.hpp"
#include "fichier_code.hpp"
#include "script_niveau.hpp"
#include "texte_balise.hpp"

#include "fichiers_temporaires.hpp"

#include <gtest/gtest.h>

namespace {

// Only a line that starts with exactly two digits equal to the level number counts, so here
// "7[Co]", "107[01]" and "x07[03]" are never part of level 7.
TEST(Catalogue, LignesDuNiveauDansLOrdreDuFichier) {
    const std::string catalogue = "07[Co]@AB\r\n"
                                  "7[Co]@CD\r\n"
                                  "107[01]B-M faux\r\n"
                                  "07[01]@-R-A la phrase\r\n"
                                  "08[Co]@EF\r\n"
                                  "07[02]A-M deux\r\n"
                                  "x07[03]B-N non";
    // Level 7's lines come back in file order, each with its two-digit prefix cut off and ending
    // in CR LF, even though the "08" line sits between them.
    EXPECT_EQ(Fn_ExtraitScript(catalogue, 7), "[Co]@AB\r\n"
                                              "[01]@-R-A la phrase\r\n"
                                              "[02]A-M deux\r\n");
    EXPECT_EQ(Fn_ExtraitScript(catalogue, 8), "[Co]@EF\r\n");
    EXPECT_EQ(Fn_ExtraitScript(catalogue, 9), "");
    // Level 107 gets nothing, because a three-digit prefix is never read as a level number.
    EXPECT_EQ(Fn_ExtraitScript(catalogue, 107), "");
    // Level 0 is read from the prefix "00".
    EXPECT_EQ(Fn_ExtraitScript("00[Co]@A\r\n", 0), "[Co]@A\r\n");
    // The last line needs no CR LF of its own.
    EXPECT_EQ(Fn_ExtraitScript("03[01]A-M fin", 3), "[01]A-M fin\r\n");
}

// A blank line ends the reading. Any matching lines after it are lost, and a blank first line
// hides the whole catalogue.
TEST(Catalogue, UneLigneVideCacheLaSuite) {
    EXPECT_EQ(Fn_ExtraitScript("07[Co]@AB\r\n\r\n07[01]A-M x\r\n", 7), "[Co]@AB\r\n");
    EXPECT_EQ(Fn_ExtraitScript("\r\n07[Co]@AB\r\n", 7), "");
    // A lone LF does not end a line.
    EXPECT_EQ(Fn_ExtraitScript("07[Co]@AB\n07[01]A-M x\r\n", 7), "[Co]@AB\n07[01]A-M x\r\n");
}

// Fn_LitCle returns the value after a key in the extracted script. Fn_SansBarres drops every '|',
// so "@A|BC" becomes "@ABC". Fn_CodeLigne keeps the part before the first space without its
// dashes, so "@-R-A la phrase" becomes "@RA".
TEST(Catalogue, LectureDuScript) {
    const std::string script = Fn_ExtraitScript("12[Co]@A|BC\r\n"
                                                "12[01]@-R-A la phrase\r\n"
                                                "12[03]A-M la première\r\n"
                                                "12[03]B-N la seconde\r\n",
                                                12);
    EXPECT_EQ(Fn_SansBarres(Fn_LitCle(kCleDistribution, script)), "@ABC");
    EXPECT_EQ(Fn_LitCle("[01]", script), "@-R-A la phrase");
    EXPECT_EQ(Fn_CodeLigne(Fn_LitCle("[01]", script)), "@RA");
    // Level 12 has two "[03]" lines, and Fn_LitCle returns the first: "A-M la première" gives
    // "AM".
    EXPECT_EQ(Fn_CodeLigne(Fn_LitCle("[03]", script)), "AM");
    EXPECT_EQ(Fn_SansBarres("|a||b|"), "ab");
}

// The catalogue is written with EcritFichierCode, in the form the game reads. Fn_ChargeScriptFiche
// then loads kFichierCatalogue from the folder and extracts one level's script. A missing file
// gives an empty script, and so does one written as plain bytes.
TEST(Catalogue, ChargeLeFichierBrouille) {
    DossierTemporaire dossier;
    ASSERT_TRUE(EcritFichierCode(dossier.chemin() + kFichierCatalogue,
                                 "01[Co]@AB\r\n02[Co]@CD\r\n02[01]C-M ok")
                    .reussi);
    EXPECT_EQ(Fn_ChargeScriptFiche(dossier.chemin(), 2), "[Co]@CD\r\n[01]C-M ok\r\n");
    DossierTemporaire vide;
    EXPECT_EQ(Fn_ChargeScriptFiche(vide.chemin(), 1), "");
    // A plain file is no catalogue of ours.
    EcritOctets(vide.chemin() + kFichierCatalogue, "01[Co]@AB\r\n");
    EXPECT_EQ(Fn_ChargeScriptFiche(vide.chemin(), 1), "");
}

} // namespace
