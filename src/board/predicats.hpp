// The seven tests that the check applies to a line: where a character stands,
// read from its position in the placement string. They follow fixed lists of
// positions and gaps; the level rules keep every line of ours inside the cases
// where these lists agree with the trees a child sees.
#pragma once

#include "script_niveau.hpp"

#include <string>

// Where the two characters of a line stand: p for its first character, q for its
// second, both 1-based in the placement string and 0 when the letter is not there
// (or the line names none); the width of the placement string.
struct PositionsLigne {
    int p = 0;
    int q = 0;
    int largeur = 3;
    int d() const { return q - p; }
};

PositionsLigne Fn_PositionsLigne(const std::string& chaine, const LigneCodee& ligne);

// The tests on positions, as the check and the solver apply them.
// Tree 1 to 3 by the position lists of the width; tree 4 is {4, 8, 12} at any width.
bool Fn_EstDansArbre(int arbre, int p, int largeur);
// The tree of p by the lists of trees 1-3 (width 3) or 1-4 (width 4); 0 for none.
int Fn_ArbreDePosition(int p, int largeur);
bool Fn_EstDansLeMemeArbre(int d, int largeur);
bool Fn_EstVoisin(int p, int d, int largeur);
bool Fn_EstAGauche(int p, int d, int largeur);
