// The hint on small levels worked out by hand, one of each cast size: the next
// character placed and the lines that place it, a line about a character already
// placed, a character with no free place but one, a pair of characters that only
// pair reasoning separates, a place nobody else can take, a character placed
// where it does not belong, a full board; then boards the hint cannot read.
#include "indice.hpp"

#include "probleme.hpp"
#include "raisonnement.hpp"

#include <gtest/gtest.h>

namespace {

// Scenes in play, bottom row first: 3 characters use 0-2, 4 use 0-3, 6 use 0-2
// and 4-6 (trees 1-3), 8 use 0-7, 9 use 0-2, 4-6, 8-10 and 12 use them all.
ScriptNiveau Fn_Script(const std::string& distribution, const std::vector<std::string>& lignes) {
    std::string script = "[Co]" + distribution + "\r\n";
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        script += Fn_CleLigne(static_cast<int>(i) + 1) + lignes[i] + " .\r\n";
    }
    return Fn_ScriptNiveau(script);
}

// Zapelo in tree 1, the hedgehog left of the tortoise: @ A B.
const ScriptNiveau kTrois = Fn_Script("@AB", {"@-M", "A-R-B"});
// The tortoise in tree 4, the frog beside it, Zapelo not in tree 1: A @ C B.
const ScriptNiveau kQuatre = Fn_Script("@ABC", {"B-P", "C-V-B", "@-U"});
// The hedgehog in tree 2, the tortoise not in tree 1, E in Zapelo's tree, F in
// tree 3: @ A B on the ground, E G F above.
const ScriptNiveau kSix = Fn_Script("@ABEFG", {"A-N", "B-U", "E-S-@", "F-O"});
const ScriptNiveau kHuit = Fn_Script("@ABCEFGH", {"@-M"});
// The bat neither in tree 1 nor in tree 2.
const ScriptNiveau kNeuf = Fn_Script("@ABEFGIJK", {"K-U", "K-X", "@-M"});
// Zapelo not in tree 4, the hedgehog beside Zapelo, the tortoise left of the
// hedgehog; on the board below, only the three of them are left to place.
const ScriptNiveau kDouze = Fn_Script("@ABCEFGHIJKL", {"@-Z", "A-V-@", "B-R-A"});

Indice Fn_Place(char personnage, int scene, std::vector<int> lignes, std::vector<int> exclues) {
    return {GenreIndice::Place, personnage, scene, std::move(lignes), std::move(exclues)};
}

TEST(Indice, LaProchaineDeduction) {
    const struct {
        const char* cas;
        const ScriptNiveau& script;
        std::string solution; // one letter per scene in play
        std::string scenes;
        Indice attendu;
    } cas[] = {
        {"line 1 leaves Zapelo tree 1: the other ground scenes are crossed", kTrois, "@AB",
         "............", Fn_Place('@', 0, {1}, {1, 2})},
        {"A left of B, Zapelo placed: (e) places both, A first in the cast", kTrois, "@AB",
         "@...........", Fn_Place('A', 1, {2}, {2})},
        {"one free scene left: no line needed, nothing to cross", kTrois, "@AB", "@.B.........",
         Fn_Place('A', 1, {}, {})},
        {"a line about one character", kQuatre, "A@CB", "............",
         Fn_Place('B', 3, {1}, {0, 1, 2})},
        {"a line about a character placed; the occupied scene is not crossed", kQuatre, "A@CB",
         "...B........", Fn_Place('C', 2, {2}, {0, 1})},
        {"two placed in the same round: the one first in the cast", kSix, "@ABEGF", ".A..........",
         Fn_Place('B', 2, {2}, {0})},
        {"a place left by the board alone", kHuit, "@ABCEFGH", "@ABCEFG.....",
         Fn_Place('H', 7, {}, {})},
        {"two lines in one round: the later on the sheet decides", kNeuf, "@ABEFGIJK",
         "............", Fn_Place('K', 10, {1, 2}, {8, 9})},
        // (a) keeps Zapelo out of tree 4; (e) on line 3 takes tree 2 from the
        // hedgehog and tree 4 from the tortoise; tree 4 on the ground is then the
        // hedgehog's alone: lines 1 and 3, line 3 read last.
        {"a pair step, then a place nobody else can take", kDouze, "CB@AEFGHIJKL", "C...EFGHIJKL",
         Fn_Place('A', 3, {1, 3}, {1, 2})},
        {"a character where the solution does not put it",
         kTrois,
         "@AB",
         "A@..........",
         {GenreIndice::Deplace, 'A', 0, {}, {}}},
        {"the first misplaced one in scene order",
         kHuit,
         "@ABCEFGH",
         "@BAC........",
         {GenreIndice::Deplace, 'B', 1, {}, {}}},
        {"every character where it belongs",
         kTrois,
         "@AB",
         "@AB.........",
         {GenreIndice::ToutPlace, '\0', -1, {}, {}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const Indice indice = Fn_Indice(c.script, c.scenes, c.solution);
        EXPECT_EQ(indice.genre, c.attendu.genre);
        EXPECT_EQ(indice.personnage, c.attendu.personnage);
        EXPECT_EQ(indice.scene, c.attendu.scene);
        EXPECT_EQ(indice.lignes, c.attendu.lignes);
        EXPECT_EQ(indice.exclues, c.attendu.exclues);
    }
}

TEST(Indice, LaSolutionDuRaisonnement) {
    EXPECT_EQ(Fn_SolutionRaisonnee(Fn_ProblemeDuScript(kTrois)), "@AB");
    EXPECT_EQ(Fn_SolutionRaisonnee(Fn_ProblemeDuScript(kDouze)), "");
}

TEST(Indice, PlateauxIllisibles) {
    const struct {
        std::string scenes;
        ErreurPlateau erreur;
    } cas[] = {
        {"@AB", {DefautPlateau::Longueur, -1}},
        {"@AB..........", {DefautPlateau::Longueur, -1}},
        {"@AC.........", {DefautPlateau::Inconnu, 2}},
        {"@A#.........", {DefautPlateau::Inconnu, 2}},
        {"@A@.........", {DefautPlateau::EnDouble, 2}},
        {"@A.B........", {DefautPlateau::HorsDuJeu, 3}},
        {"....@.......", {DefautPlateau::HorsDuJeu, 4}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.scenes);
        const ErreurPlateau erreur = Fn_DefautPlateau(kTrois.distribution, c.scenes);
        EXPECT_EQ(erreur.defaut, c.erreur.defaut);
        EXPECT_EQ(erreur.scene, c.erreur.scene);
        EXPECT_EQ(Fn_Indice(kTrois, c.scenes, "@AB").genre, GenreIndice::Aucun);
    }
    // The hedgehog lives on the ground, scene 4 is in play at six characters.
    EXPECT_EQ(Fn_DefautPlateau(kSix.distribution, "....A.......").defaut,
              DefautPlateau::MauvaisEtage);
    // A solution that is not one of the cast: no hint.
    EXPECT_EQ(Fn_Indice(kTrois, "............", "").genre, GenreIndice::Aucun);
    EXPECT_EQ(Fn_Indice(kTrois, "............", "@AC").genre, GenreIndice::Aucun);
}

} // namespace
