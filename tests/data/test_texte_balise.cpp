// Tagged text lookup.
#include "texte_balise.hpp"

#include <gtest/gtest.h>

namespace {

// `nom` names the generated test; `cle` is the whole tag, brackets included.
struct CasCle {
    const char* nom;
    const char* cle;
    const char* texte;
    const char* attendu;
};

class LitCle : public ::testing::TestWithParam<CasCle> {};

TEST_P(LitCle, TrouveLaValeur) {
    const auto& cas = GetParam();
    EXPECT_EQ(Fn_LitCle(cas.cle, cas.texte), cas.attendu);
}

// Together the cases pin the rules. The value runs from just after the first occurrence of the key
// up to LF or the end, and a CR directly before LF is dropped. Spaces are trimmed but tabs are
// kept. Tags are case-sensitive, and a missing key gives an empty value. The string is split after
// \xE9 so the following "a" is not taken as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cas, LitCle,
    ::testing::Values(CasCle{"SansFinDeLigne", "[nom]",
                             "[nom]L\xE9"
                             "a",
                             "L\xE9"
                             "a"},
                      CasCle{"EspacesRetires", "[score]", "[nom]x\r\n[score]  120  \r\n", "120"},
                      CasCle{"ValeurVide", "[courant]", "[courant]\r\n[score]4\r\n", ""},
                      CasCle{"CasseRespectee", "[nom]",
                             "[Nom]L\xE9"
                             "a\r\n",
                             ""},
                      CasCle{"PremiereOccurrence", "[score]", "[score]5\r\n[x]1\r\n[score]9\r\n",
                             "5"},
                      CasCle{"CleEnMilieuDeLigne", "[y]", "[x]ab[y]cd\r\n", "cd"},
                      CasCle{"CleAbsente", "[absent]", "[x]1\r\n", ""},
                      CasCle{"TabulationsGardees", "[x]", "[x]\tval\t \r\n", "\tval\t"},
                      CasCle{"TexteVide", "[x]", "", ""},
                      CasCle{"FinDeLigneLfSeul", "[x]", "[x]ab\n[y]cd\n", "ab"},
                      CasCle{"ValeurVideAvantLf", "[x]", "[x]\n[y]cd", ""},
                      CasCle{"CrSeulGardeDansLaValeur", "[x]", "[x]a\rb\r\n", "a\rb"},
                      CasCle{"CrSeulEnFinDeTexte", "[x]", "[x]a\r", "a\r"}),
    [](const ::testing::TestParamInfo<CasCle>& info) { return std::string(info.param.nom); });

// A record opened and saved again by a text editor loses its CR: it reads as the
// game's own.
TEST(LitCle, FicheEnregistreeParUnEditeurLueCommeLOriginale) {
    const std::string crlf = "[nom]L\xE9"
                             "a\r\n[courant]12\r\n[score]340";
    // This copy with every CR removed stands for the file as an editor saves it.
    std::string lf = crlf;
    std::erase(lf, '\r');
    for (const char* cle : {"[nom]", "[courant]", "[score]"}) {
        EXPECT_EQ(Fn_LitCle(cle, lf), Fn_LitCle(cle, crlf)) << cle;
        // This check stops the equality above from passing merely because both sides are empty.
        EXPECT_FALSE(Fn_LitCle(cle, crlf).empty()) << cle;
    }
}

TEST(LitCle, CleSansSonCrochetTrouveCeQuiSuit) {
    // The key is matched as plain text, so "nom]" is found inside "[nom]".
    EXPECT_EQ(Fn_LitCle("nom]", "[nom]Lou\r\n"), "Lou");
}

} // namespace
