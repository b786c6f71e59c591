// The board's fixed rules: scenes by cast size, heights, width, line code.
#include "regles_plateau.hpp"

#include <gtest/gtest.h>

namespace {

// Each expected forbidden list is two-digit scene numbers run together, so size 6 gives "03", then
// "07" to "11". Sizes off this list, such as 5 and 0, forbid nothing and use all twelve scenes.
TEST(ReglesPlateau, ScenesParTailleDeDistribution) {
    const struct {
        int taille;
        const char* interdites;
        std::vector<int> utiles;
    } cas[] = {
        {3, "030405060708091011", {0, 1, 2}},
        {4, "0405060708091011", {0, 1, 2, 3}},
        {6, "030708091011", {0, 1, 2, 4, 5, 6}},
        {8, "08091011", {0, 1, 2, 3, 4, 5, 6, 7}},
        {9, "030711", {0, 1, 2, 4, 5, 6, 8, 9, 10}},
        {12, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {5, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {0, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_ScenesInterdites(c.taille), c.interdites) << c.taille;
        EXPECT_EQ(Fn_ScenesUtiles(c.taille), c.utiles) << c.taille;
    }
    // A board of nine forbids scenes 3, 7 and 11, so 11 is refused and 10 is kept.
    EXPECT_TRUE(Fn_SceneInterdite(11, 9));
    EXPECT_FALSE(Fn_SceneInterdite(10, 9));
}

TEST(ReglesPlateau, EtagesEtScenesPermises) {
    // Scenes go four to a floor: 3 is on floor 0, 4 starts floor 1, 11 ends floor 2.
    EXPECT_EQ(Fn_EtageDeScene(3), 0);
    EXPECT_EQ(Fn_EtageDeScene(4), 1);
    EXPECT_EQ(Fn_EtageDeScene(11), 2);

    EXPECT_EQ(Fn_ScenesPermises('B'), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Fn_ScenesPermises('H'), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(Fn_ScenesPermises('L'), (std::vector<int>{8, 9, 10, 11}));
    // '@' may stand on any scene, while 'M' and lowercase letters get none.
    EXPECT_EQ(Fn_ScenesPermises('@').size(), 12u);
    EXPECT_TRUE(Fn_ScenesPermises('M').empty());
    EXPECT_TRUE(Fn_ScenesPermises('a').empty());
    EXPECT_EQ(Fn_ScenesPermises('@', 6), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    // With a cast size, a floor loses its forbidden scenes. 'G' on nine keeps 4 to 6 because 7 is
    // forbidden, and 'I' on eight loses all of floor 2.
    EXPECT_EQ(Fn_ScenesPermises('G', 9), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(Fn_ScenesPermises('I', 8).empty());

    // '@' has no floor and gets -1, like 'M'.
    EXPECT_EQ(Fn_EtageDePersonnage('@'), -1);
    EXPECT_EQ(Fn_EtageDePersonnage('D'), 0);
    EXPECT_EQ(Fn_EtageDePersonnage('E'), 1);
    EXPECT_EQ(Fn_EtageDePersonnage('I'), 2);
    EXPECT_EQ(Fn_EtageDePersonnage('M'), -1);
}

// Width is four only for lengths 4, 8 and 12, and three for every other length, including 0 and
// 13.
TEST(ReglesPlateau, LargeurSelonLaSeuleLongueur) {
    for (std::size_t longueur = 0; longueur <= 13; ++longueur) {
        const bool large = longueur == 4 || longueur == 8 || longueur == 12;
        EXPECT_EQ(Fn_Largeur(longueur), large ? 4 : 3) << longueur;
    }
}

} // namespace
