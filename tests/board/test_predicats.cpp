// The seven tests of a line, through the check's own reading of a line code, on
// the six board sizes: what a child sees for two different characters on the
// board, then the answers the lists give outside that.
#include "jugement.hpp"
#include "predicats.hpp"

#include <gtest/gtest.h>

namespace {

// Letters that stand in the placement strings below; '#' is never there.
const std::string kLettres = "abcdefghijkl";
constexpr char kManquant = '#';

std::string Fn_Chaine(int taille) {
    return kLettres.substr(0, static_cast<std::size_t>(taille));
}

char Fn_Lettre(int position) {
    return position == 0 ? kManquant : kLettres[static_cast<std::size_t>(position - 1)];
}

// The line of the characters at positions p and q (0: missing) on a board of that
// size, judged as the check judges it. M and P name trees 1 and 4, S is the same
// tree, V neighbouring trees (its lists never meet those of the same tree, so V is
// the neighbour test itself), R further left.
bool Fn_Vraie(int taille, int p, char relation, int q) {
    const std::string chaine = Fn_Chaine(taille);
    return Fn_LigneVraie(chaine, Fn_DecodeLigne({Fn_Lettre(p), relation, Fn_Lettre(q)}));
}

TEST(Predicats, CommeLesArbresQuandDeuxPersonnagesSontPlaces) {
    for (const int taille : {3, 4, 6, 8, 9, 12}) {
        const int largeur = taille % 4 == 0 ? 4 : 3;
        for (int p = 1; p <= taille; ++p) {
            const int colonneP = (p - 1) % largeur + 1;
            EXPECT_EQ(Fn_Vraie(taille, p, 'M', 0), colonneP == 1);
            EXPECT_EQ(Fn_Vraie(taille, p, 'N', 0), colonneP == 2);
            EXPECT_EQ(Fn_Vraie(taille, p, 'O', 0), colonneP == 3);
            if (largeur == 4) {
                EXPECT_EQ(Fn_Vraie(taille, p, 'P', 0), colonneP == 4);
            }
            for (int q = 1; q <= taille; ++q) {
                if (q == p) {
                    continue;
                }
                const int colonneQ = (q - 1) % largeur + 1;
                const std::string contexte =
                    std::to_string(taille) + " p=" + std::to_string(p) + " q=" + std::to_string(q);
                EXPECT_EQ(Fn_Vraie(taille, p, 'S', q), colonneP == colonneQ) << contexte;
                EXPECT_EQ(Fn_Vraie(taille, p, 'V', q), std::abs(colonneP - colonneQ) == 1)
                    << contexte;
                EXPECT_EQ(Fn_Vraie(taille, p, 'R', q), colonneP < colonneQ) << contexte;
            }
        }
    }
}

TEST(Predicats, ReponsesDesListesHorsDesCasOrdinaires) {
    constexpr char Arbre1 = 'M', Arbre4 = 'P', Meme = 'S', Voisin = 'V', Gauche = 'R';
    const struct {
        int taille;
        int p;
        int q;
        char relation;
        bool attendu;
        const char* pourquoi;
    } cas[] = {
        {12, 2, 12, Gauche, true, "d = +10 from tree 2"},
        {12, 12, 1, Gauche, false, "tree 4 is never left"},
        {3, 1, 2, Meme, false, "one tree per position on a board of three"},
        {4, 1, 4, Meme, false, "one tree per position on a board of four"},
        {9, 4, 4, Arbre4, true, "tree 4 ignores the width"},
        {9, 8, 8, Arbre4, true, "tree 4 ignores the width"},
        {6, 4, 4, Arbre4, true, "tree 4 ignores the width"},
        {9, 3, 3, Arbre4, false, ""},
        {6, 4, 4, Arbre1, true, "6 letters: three wide"},
        {8, 4, 4, Arbre1, false, "8 letters: four wide"},
        {8, 4, 4, Arbre4, true, "8 letters: four wide"},
        {12, 0, 4, Meme, true, "a missing: d = q = 4"},
        {12, 0, 5, Meme, false, "a missing: d = 5"},
        {12, 0, 2, Voisin, false, "a missing: p = 0 in no tree"},
        {12, 0, 2, Gauche, false, "a missing"},
        {12, 0, 0, Arbre1, false, "a missing"},
        {12, 4, 0, Meme, true, "b missing: d = -4"},
        {8, 8, 0, Meme, true, "b missing: d = -8"},
        {12, 12, 0, Meme, false, "b missing: d = -12"},
        {12, 3, 0, Voisin, true, "b missing: d = -3 from tree 3"},
        {12, 1, 0, Voisin, false, "b missing: d = -1 from tree 1"},
        {12, 1, 0, Gauche, true, "b missing: tree 1 is left of all but its own tree"},
        {9, 5, 0, Voisin, true, "b missing: d = -5 from tree 2"},
        {9, 5, 0, Gauche, true, "b missing: d = -5 from tree 2"},
        {12, 1, 1, Gauche, true, "a == b in tree 1"},
        {12, 5, 5, Gauche, true, "a == b in tree 1"},
        {9, 7, 7, Gauche, true, "a == b in tree 1"},
        {12, 2, 2, Gauche, false, "a == b in tree 2"},
        {12, 6, 6, Meme, false, "a == b: d = 0"},
        {12, 6, 6, Voisin, false, "a == b: d = 0"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_Vraie(c.taille, c.p, c.relation, c.q), c.attendu)
            << c.taille << " letters, p=" << c.p << " q=" << c.q << ": " << c.pourquoi;
    }
}

TEST(Predicats, VoisinEtMemeArbreSymetriques) {
    for (const int taille : {3, 4, 6, 8, 9, 12}) {
        for (int p = 1; p <= taille; ++p) {
            for (int q = 1; q <= taille; ++q) {
                EXPECT_EQ(Fn_Vraie(taille, p, 'V', q), Fn_Vraie(taille, q, 'V', p));
                EXPECT_EQ(Fn_Vraie(taille, p, 'S', q), Fn_Vraie(taille, q, 'S', p));
            }
        }
    }
}

TEST(Predicats, PositionsDUneLigne) {
    const auto positions = Fn_PositionsLigne("@ABCDE", Fn_DecodeLigne("ARE"));
    EXPECT_EQ(positions.p, 2);
    EXPECT_EQ(positions.q, 6);
    EXPECT_EQ(positions.largeur, 3);
    // The first occurrence counts, by exact byte.
    EXPECT_EQ(Fn_PositionsLigne("AbA", Fn_DecodeLigne("ARa")).p, 1);
    EXPECT_EQ(Fn_PositionsLigne("AbA", Fn_DecodeLigne("ARa")).q, 0);
    EXPECT_EQ(Fn_PositionsLigne("ABCD", Fn_DecodeLigne("")).p, 0);
    // A line about one character names no second one.
    EXPECT_EQ(Fn_PositionsLigne("AM", Fn_DecodeLigne("AM")).q, 0);
}

} // namespace
