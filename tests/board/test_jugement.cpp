// Judging a line by its relation letter, and a whole sheet.
#include "jugement.hpp"

#include <gtest/gtest.h>

namespace {

// Trees: A E I in 1; B F J in 2; C G K in 3; D H @ in 4.
const std::string kChaine = "ABCDEFGHIJK@";

// Each code is a character, a relation letter and, for pair relations, a second character, judged
// on kChaine: AM holds because A at index 0 is in tree 1, AVE fails because E stands above A in
// the same tree rather than beside it, and Q, lowercase letters or too short a code come out
// false.
TEST(Jugement, ChaqueLettreDeRelation) {
    const struct {
        const char* code;
        bool attendu;
    } cas[] = {
        {"AM", true},   {"AN", false},  {"BN", true},   {"CO", true},   {"AO", false},
        {"@P", true},   {"DP", true},   {"CP", false},  {"AU", false},  {"BU", true},
        {"BX", false},  {"AX", true},   {"CY", false},  {"CX", true},   {"@Z", false},
        {"AZ", true},   {"ASE", true},  {"ASI", true},  {"ASB", false}, {"ATB", true},
        {"ATI", false}, {"AVB", true},  {"BVA", true},  {"AVC", false}, {"DVC", true},
        {"AVE", false}, {"HV@", false}, {"AWC", true},  {"AWD", true},  {"AWB", false},
        {"AWE", false}, {"ARB", true},  {"AR@", true},  {"ERD", true},  {"@RA", false},
        {"CRB", false}, {"ARE", false}, {"AQB", false}, {"AQ", false},  {"AaB", false},
        {"Am", false},  {"A", false},   {"", false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_LigneVraie(kChaine, Fn_DecodeLigne(c.code)), c.attendu) << c.code;
    }
}

// Nine characters make three trees, so the tree is the index modulo three: @ at 0 and G at 6 share
// tree 1, and H at 7 stands beside @ in tree 2.
TEST(Jugement, VoisinsEtMemeArbreSurUnPlateauDeTrois) {
    // Trees: @ C G in 1; A D H in 2; B E I in 3.
    const std::string chaine = "@ABCDEGHI";
    EXPECT_TRUE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@SG")));
    EXPECT_FALSE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@VG")));
    // Two characters in the same tree are neither beside each other nor W, just as AWE was false
    // with twelve.
    EXPECT_FALSE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@WG")));
    EXPECT_TRUE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@VH")));
    EXPECT_FALSE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@WH")));
    EXPECT_TRUE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@WI")));
    EXPECT_TRUE(Fn_LigneVraie(chaine, Fn_DecodeLigne("@RI")));
    EXPECT_FALSE(Fn_LigneVraie(chaine, Fn_DecodeLigne("IRA")));
}

TEST(Jugement, FicheEntiere) {
    const std::string script = "[Co]@ABCDEFGHIJK\r\n"
                               "[01]A-M Le hérisson est dans l'arbre 1.\r\n"
                               "[02]A-N Le hérisson est dans l'arbre 2.\r\n"
                               "[04]A-R-@ Le hérisson est à gauche de Zapelo.\r\n"
                               "[05] \r\n"
                               "[11]@-S-D Zapelo est dans l'arbre du renard.\r\n";
    const auto verdicts = Fn_JugeScript(kChaine, Fn_ScriptNiveau(script));
    using V = Verdict;
    const std::array<Verdict, kLignesParFiche> attendus = {
        V::Vrai,   V::Faux,   V::Absent, V::Vrai,   V::Absent, V::Absent,
        V::Absent, V::Absent, V::Absent, V::Absent, V::Vrai};
    EXPECT_EQ(verdicts, attendus);
}

} // namespace
