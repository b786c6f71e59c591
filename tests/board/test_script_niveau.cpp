// A level script read once: the code of a line, its decoding as the check reads
// it, and a whole script's cast and lines.
#include "script_niveau.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ScriptNiveau, CodeDeLigne) {
    EXPECT_EQ(Fn_CodeLigne("@-R-A Zapelo est dans un arbre plus à gauche."), "@RA");
    EXPECT_EQ(Fn_CodeLigne("BVC La tortue - la grenouille"), "BVC");
    EXPECT_EQ(Fn_CodeLigne("A-M"), "AM");
    EXPECT_EQ(Fn_CodeLigne(""), "");
    EXPECT_EQ(Fn_CodeLigne(" AM"), "");
}

TEST(ScriptNiveau, DecodageDUneLigne) {
    const struct {
        const char* code;
        LigneCodee attendue;
    } cas[] = {
        {"@RA", {'@', 'R', 'A', true}},
        {"AM", {'A', 'M', '\0', true}},
        // Read by the letters' places, as the check reads them, well formed or not.
        {"AR", {'A', 'R', '\0', false}},
        {"AMB", {'A', 'M', 'B', false}},
        {"@RAB", {'@', 'R', 'B', false}},
        {"AQ", {'A', 'Q', '\0', true}},
        {"AaB", {'A', 'a', 'B', false}},
        {"A", {'A', '\0', '\0', false}},
        {"", {'\0', '\0', '\0', false}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_DecodeLigne(c.code), c.attendue) << c.code;
    }
}

TEST(ScriptNiveau, DistributionEtLignes) {
    const ScriptNiveau niveau = Fn_ScriptNiveau("[Co]@A|B\r\n"
                                                "[01]@-R-A  Zapelo est plus à gauche.  \r\n"
                                                "[03]A-M\r\n"
                                                "[04] \r\n"
                                                "[05]- Sans symbole.\r\n"
                                                "[06]B-?-#-N Un signe inconnu.\r\n");
    EXPECT_EQ(niveau.distribution, "@AB");

    const LigneFiche& premiere = niveau.ligne(1);
    EXPECT_TRUE(premiere.presente);
    EXPECT_EQ(premiere.groupe, "@-R-A");
    EXPECT_EQ(premiere.phrase, "Zapelo est plus à gauche.");
    EXPECT_EQ(premiere.code, "@RA");
    EXPECT_EQ(premiere.decodee, Fn_DecodeLigne("@RA"));
    EXPECT_EQ(premiere.symboles, "@RA");

    EXPECT_FALSE(niveau.ligne(2).presente);
    EXPECT_EQ(niveau.ligne(3).groupe, "A-M");
    EXPECT_EQ(niveau.ligne(3).phrase, "");
    // A value of spaces only is no line; a group without a symbol is judged (and
    // found false).
    EXPECT_FALSE(niveau.ligne(4).presente);
    EXPECT_TRUE(niveau.ligne(5).presente);
    EXPECT_EQ(niveau.ligne(5).code, "");
    EXPECT_FALSE(niveau.ligne(5).decodee.bienFormee);
    EXPECT_EQ(niveau.ligne(5).symboles, "");
    // The sheet draws only what it has a picture for; the code keeps every letter.
    EXPECT_EQ(niveau.ligne(6).symboles, "BN");
    EXPECT_EQ(niveau.ligne(6).code, "B?#N");
    EXPECT_FALSE(niveau.ligne(11).presente);

    EXPECT_EQ(Fn_CleLigne(1), "[01]");
    EXPECT_EQ(Fn_CleLigne(11), "[11]");
}

} // namespace
