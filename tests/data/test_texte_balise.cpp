// Tagged text lookup and the plain-text reader.
#include "texte_balise.hpp"

#include "fichiers_temporaires.hpp"

#include <gtest/gtest.h>

namespace {

struct CasCle {
    const char* cle;
    const char* texte;
    const char* attendu;
};

class LitCle : public ::testing::TestWithParam<CasCle> {};

TEST_P(LitCle, TrouveLaValeur) {
    const auto& cas = GetParam();
    EXPECT_EQ(Fn_LitCle(cas.cle, cas.texte), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LitCle,
    ::testing::Values(CasCle{"[nom]",
                             "[nom]L\xE9"
                             "a",
                             "L\xE9"
                             "a"},
                      CasCle{"[score]", "[nom]x\r\n[score]  120  \r\n", "120"},
                      CasCle{"[courant]", "[courant]\r\n[score]4\r\n", ""},
                      CasCle{"[nom]",
                             "[Nom]L\xE9"
                             "a\r\n",
                             ""},
                      CasCle{"[score]", "[score]5\r\n[x]1\r\n[score]9\r\n", "5"},
                      CasCle{"[y]", "[x]ab[y]cd\r\n", "cd"}, CasCle{"[absent]", "[x]1\r\n", ""},
                      CasCle{"[x]", "[x]\tval\t \r\n", "\tval\t"}, CasCle{"[x]", "", ""}));

TEST(CleBienFormee, ExigeLesDeuxCrochets) {
    EXPECT_TRUE(Fn_CleBienFormee("[nom]"));
    EXPECT_FALSE(Fn_CleBienFormee("nom]"));
    EXPECT_FALSE(Fn_CleBienFormee("[nom"));
    EXPECT_FALSE(Fn_CleBienFormee(""));
    // A key without its opening bracket still finds what follows it.
    EXPECT_EQ(Fn_LitCle("nom]", "[nom]Lou\r\n"), "Lou");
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
    for (const auto& c : cas) {
        const auto chemin = dossier.fichier("t.txt");
        EcritOctets(chemin, c.contenu);
        EXPECT_EQ(Fn_LitTexte(chemin), c.attendu) << "contenu: " << c.contenu;
    }
    EXPECT_EQ(Fn_LitTexte(dossier.fichier("absent.txt")), "");
    EXPECT_EQ(Fn_LitTexte(dossier.chemin()), "");
}

} // namespace
