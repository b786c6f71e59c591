// The score rule and the roll of the six score boxes.
#include "regle_score.hpp"
#include "roulement_score.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the boxes' characters into a string so that whole states compare and print readably.
std::string Texte(const CasesScore& cases) {
    return {cases.begin(), cases.end()};
}

// Every state the boxes pass through, the start excluded.
std::vector<std::string> Roule(std::int32_t depart, std::int32_t arrivee) {
    CasesScore cases = Fn_AffichageScore(depart);
    std::vector<std::string> etats;
    while (Fn_AvanceRoulement(cases, arrivee)) {
        etats.push_back(Texte(cases));
        // Caps the roll at 201 states, so a roll that never settles fails the comparison instead
        // of hanging the test.
        if (etats.size() > 200) {
            break;
        }
    }
    return etats;
}

TEST(RegleScore, PenalitesEtGains) {
    // The expected values fit a gain of 27 per step (1000 + 27 × 88 = 3376) and a loss of 7 times
    // both factors (500 − 7 × 3 × 10 = 290). The loss saturates at the lowest int32 instead of
    // wrapping.
    EXPECT_EQ(Fn_ScoreApresReussite(0, 1), 27);
    EXPECT_EQ(Fn_ScoreApresReussite(1000, 88), 3376);
    EXPECT_EQ(Fn_ScoreApresEchec(81, 1, 3), 60);
    EXPECT_EQ(Fn_ScoreApresEchec(500, 3, 10), 290);
    EXPECT_EQ(Fn_ScoreApresEchec(0, 1, 1), -7);
    EXPECT_EQ(Fn_ScoreApresEchec(-2147483000, 11, 32767), -2147483647 - 1);
}

// Positives are zero-padded and capped at 999999. Negatives show a minus sign and five digits,
// floored at -99999. relu is the value the boxes read back as.
TEST(Affichage, SixCasesEtSigne) {
    const struct {
        std::int32_t score;
        const char* cases;
        std::int32_t relu;
    } cas[] = {{0, "000000", 0},           {27, "000027", 27},   {105732, "105732", 105732},
               {-7, "-00007", -7},         {-14, "-00014", -14}, {2000000, "999999", 999999},
               {-123456, "-99999", -99999}};
    for (const auto& c : cas) {
        EXPECT_EQ(Texte(Fn_AffichageScore(c.score)), c.cases);
        // The boxes show `relu`: a roll towards it has nothing left to do.
        CasesScore cases = Fn_AffichageScore(c.score);
        EXPECT_FALSE(Fn_AvanceRoulement(cases, c.relu)) << c.score;
    }
}

TEST(Roulement, SequencesConnues) {
    // From 0 to 27 the rightmost box turns one digit per step up to 7, then the tens box turns.
    // From 81 to 74 the units box turns downward, wrapping from 0 to 9 and on to 4, before the
    // tens box moves.
    EXPECT_EQ(Roule(0, 27),
              (std::vector<std::string>{"000001", "000002", "000003", "000004", "000005", "000006",
                                        "000007", "000017", "000027"}));
    EXPECT_EQ(Roule(81, 74), (std::vector<std::string>{"000080", "000089", "000088", "000087",
                                                       "000086", "000085", "000084", "000074"}));
    EXPECT_EQ(Roule(54, 81).size(), 10u);
    EXPECT_EQ(Roule(54, 81).back(), "000081");
    EXPECT_TRUE(Roule(120, 120).empty());
}

TEST(Roulement, TraverseZeroEtSeStabilise) {
    // Crossing zero goes through a minus-signed all-zero state before the digits climb towards the
    // negative target.
    EXPECT_EQ(Roule(20, -15),
              (std::vector<std::string>{"000010", "000000", "-00000", "-00001", "-00002", "-00003",
                                        "-00004", "-00005", "-00015"}));
    EXPECT_EQ(Roule(0, -7).back(), "-00007");
    EXPECT_EQ(Roule(-7, 20).back(), "000020");
    EXPECT_EQ(Roule(-7, -21).back(), "-00021");
    EXPECT_EQ(Roule(-30, -2).back(), "-00002");
    // Some of these values are beyond what six boxes can show, yet every pair must still settle on
    // the target's display within the cap.
    const std::int32_t extremes[] = {0, 1, -1, 999999, -99999, 2147483647, -2147483647 - 1};
    for (const auto depart : extremes) {
        for (const auto arrivee : extremes) {
            const auto etats = Roule(depart, arrivee);
            ASSERT_LE(etats.size(), 200u) << depart << " -> " << arrivee;
            CasesScore fin = Fn_AffichageScore(depart);
            while (Fn_AvanceRoulement(fin, arrivee)) {
            }
            EXPECT_EQ(fin, Fn_AffichageScore(arrivee));
        }
    }
}

TEST(Roulement, UneSeuleCaseChangeParPas) {
    // Every step from 105732 down to 4821 must change exactly one box.
    CasesScore cases = Fn_AffichageScore(105732);
    CasesScore avant = cases;
    while (Fn_AvanceRoulement(cases, 4821)) {
        int changees = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            changees += cases[i] != avant[i];
        }
        ASSERT_EQ(changees, 1);
        avant = cases;
    }
}

} // namespace
