// Ranking the players for the results window.
#include "palmares.hpp"

#include "fiche_joueur.hpp"

#include <gtest/gtest.h>

namespace {

// Builds a record as read from the reports folder: a file name, and fields joined by CRLF giving
// the name, a current step of 5 and the score as text.
FicheLue Joueur(const std::string& nom, const std::string& score) {
    return {nom + ".txt", "[nom]" + nom + "\r\n[courant]5\r\n[score]" + score};
}

// Each case gives the records, the expected champion line and the expected other lines joined by
// CRLF. The expectations show that scores of zero or below and non-numeric scores are left out,
// with placeholder text when nobody remains. Equal scores are listed by name in descending order
// regardless of case, so Bruno comes before anna and bea before Al. A record with no name still
// ranks, with an empty name.
TEST(Palmares, Classements) {
    const struct {
        std::vector<FicheLue> fiches;
        const char* champion;
        const char* autres;
    } cas[] = {
        {{}, "", "Rien pour l'instant !"},
        {{Joueur("Lou", "0"), Joueur("Max", "-7"), {"x.txt", ""}}, "", "Rien pour l'instant !"},
        {{Joueur("Lou", "27")}, "000027 - Lou", ""},
        {{Joueur("Lou", "27"), Joueur("Zo\xE9", "120"), Joueur("Max", "81")},
         "000120 - Zo\xE9",
         "000081 - Max\r\n000027 - Lou"},
        {{Joueur("anna", "120"), Joueur("Bruno", "120"), Joueur("Max", "81")},
         "000120 - Bruno",
         "000120 - anna\r\n000081 - Max"},
        {{Joueur("Zo\xE9", "500"), Joueur("bea", "27"), Joueur("Al", "27")},
         "000500 - Zo\xE9",
         "000027 - bea\r\n000027 - Al"},
        {{Joueur("\xC9va", "27"), Joueur("Fanny", "27"), Joueur("Dan", "27"), Joueur("Top", "99")},
         "000099 - Top",
         "000027 - Fanny\r\n000027 - \xC9va\r\n000027 - Dan"},
        {{Joueur("Lou", "abc"), {"n.txt", "[score]40"}, Joueur("Max", "-14")}, "000040 - ", ""},
    };
    for (const auto& c : cas) {
        const auto palmares = Fn_Palmares(c.fiches);
        EXPECT_EQ(palmares.champion, c.champion);
        EXPECT_EQ(palmares.autres, c.autres);
    }
}

TEST(Palmares, LigneDeResultat) {
    // The score is zero-padded to six digits and followed by " - " and the name.
    EXPECT_EQ(Fn_LigneResultat(27, "Lou"), "000027 - Lou");
    EXPECT_EQ(Fn_LigneResultat(105732, "Lou"), "105732 - Lou");
}

} // namespace
