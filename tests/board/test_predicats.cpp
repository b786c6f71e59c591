// The seven tests of a line, on the six board sizes: what a child sees for two
// different characters on the board, then the answers the lists give outside that.
#include "predicats.hpp"

#include <gtest/gtest.h>

namespace {

// Letters that stand in the placement strings below; '#' is never there.
const std::string kLettres = "abcdefghijkl";
constexpr char kManquant = '#';

std::string Fn_Chaine(int taille) {
    return kLettres.substr(0, static_cast<std::size_t>(taille));
}

// The line code of the characters at positions p and q (0: missing), relation 'R'.
std::string Fn_Code(int p, int q) {
    const char a = p == 0 ? kManquant : kLettres[static_cast<std::size_t>(p - 1)];
    const char b = q == 0 ? kManquant : kLettres[static_cast<std::size_t>(q - 1)];
    return std::string{a, 'R', b};
}

TEST(Predicats, CommeLesArbresQuandDeuxPersonnagesSontPlaces) {
    for (const int taille : {3, 4, 6, 8, 9, 12}) {
        const std::string chaine = Fn_Chaine(taille);
        const int largeur = taille % 4 == 0 ? 4 : 3;
        for (int p = 1; p <= taille; ++p) {
            const int colonneP = (p - 1) % largeur + 1;
            EXPECT_EQ(Fn_EstDansArbre1(chaine, Fn_Code(p, p)), colonneP == 1);
            EXPECT_EQ(Fn_EstDansArbre2(chaine, Fn_Code(p, p)), colonneP == 2);
            EXPECT_EQ(Fn_EstDansArbre3(chaine, Fn_Code(p, p)), colonneP == 3);
            if (largeur == 4) {
                EXPECT_EQ(Fn_EstDansArbre4(chaine, Fn_Code(p, p)), colonneP == 4);
            }
            for (int q = 1; q <= taille; ++q) {
                if (q == p) {
                    continue;
                }
                const int colonneQ = (q - 1) % largeur + 1;
                const std::string code = Fn_Code(p, q);
                const std::string contexte = std::to_string(taille) + " " + code;
                EXPECT_EQ(Fn_EstDansLeMemeArbre(chaine, code), colonneP == colonneQ) << contexte;
                EXPECT_EQ(Fn_EstVoisin(chaine, code), std::abs(colonneP - colonneQ) == 1)
                    << contexte;
                EXPECT_EQ(Fn_EstAGauche(chaine, code), colonneP < colonneQ) << contexte;
            }
        }
    }
}

TEST(Predicats, ReponsesDesListesHorsDesCasOrdinaires) {
    enum Test { Arbre1, Arbre4, Meme, Voisin, Gauche };
    const struct {
        int taille;
        int p;
        int q;
        Test test;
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
        const std::string chaine = Fn_Chaine(c.taille);
        const std::string code = Fn_Code(c.p, c.q);
        bool resultat = false;
        switch (c.test) {
        case Arbre1:
            resultat = Fn_EstDansArbre1(chaine, code);
            break;
        case Arbre4:
            resultat = Fn_EstDansArbre4(chaine, code);
            break;
        case Meme:
            resultat = Fn_EstDansLeMemeArbre(chaine, code);
            break;
        case Voisin:
            resultat = Fn_EstVoisin(chaine, code);
            break;
        case Gauche:
            resultat = Fn_EstAGauche(chaine, code);
            break;
        }
        EXPECT_EQ(resultat, c.attendu)
            << c.taille << " letters, p=" << c.p << " q=" << c.q << ": " << c.pourquoi;
    }
}

TEST(Predicats, VoisinEtMemeArbreSymetriques) {
    for (const int taille : {3, 4, 6, 8, 9, 12}) {
        const std::string chaine = Fn_Chaine(taille);
        for (int p = 1; p <= taille; ++p) {
            for (int q = 1; q <= taille; ++q) {
                EXPECT_EQ(Fn_EstVoisin(chaine, Fn_Code(p, q)), Fn_EstVoisin(chaine, Fn_Code(q, p)));
                EXPECT_EQ(Fn_EstDansLeMemeArbre(chaine, Fn_Code(p, q)),
                          Fn_EstDansLeMemeArbre(chaine, Fn_Code(q, p)));
            }
        }
    }
}

TEST(Predicats, PositionsDUneLigne) {
    const auto positions = Fn_PositionsLigne("@ABCDE", "A-R-E");
    EXPECT_EQ(positions.p, 2);
    EXPECT_EQ(positions.q, 6);
    EXPECT_EQ(positions.largeur, 3);
    // The first occurrence counts, by exact byte.
    EXPECT_EQ(Fn_PositionsLigne("AbA", "AMa").p, 1);
    EXPECT_EQ(Fn_PositionsLigne("AbA", "AMa").q, 0);
    EXPECT_EQ(Fn_PositionsLigne("ABCD", "").p, 0);
}

} // namespace
