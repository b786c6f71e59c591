// Tagged text lookup.
#include "texte_balise.hpp"

#include <gtest/gtest.h>

namespace {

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
                      CasCle{"TexteVide", "[x]", "", ""}),
    [](const ::testing::TestParamInfo<CasCle>& info) { return std::string(info.param.nom); });

TEST(LitCle, CleSansSonCrochetTrouveCeQuiSuit) {
    EXPECT_EQ(Fn_LitCle("nom]", "[nom]Lou\r\n"), "Lou");
}

} // namespace
