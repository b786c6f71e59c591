// The check of a sheet: each line judged on the placement the child has made.
#pragma once

#include <array>
#include <string>

#include "regles_plateau.hpp"

enum class Verdict { Vrai, Faux, Absent };

// The truth of a relation for the positions of its two characters (see predicats.hpp).
// M N O P: in tree 1-4; U X Y Z: not in tree 1-4; S: same tree; T: not the same
// tree; V: neighbouring trees; W: neither the same nor a neighbouring tree;
// R: further left. Q and anything else are never true.
bool Fn_RelationVraie(char relation, int p, int q, int largeur);

// The tree a one-tree relation speaks of: M and U tree 1, N and X tree 2, O and Y
// tree 3, P and Z tree 4.
int Fn_ArbreDeRelation(char relation);

// A line code ("@RA") on a placement string: the relation is its second character.
bool Fn_LigneVraie(const std::string& chaine, const std::string& code);

// Every line [01]..[11] of a level script judged; Absent where the script has no
// such line or an empty one. Index 0 holds line 1.
std::array<Verdict, kLignesParFiche> Fn_JugeScript(const std::string& chaine,
                                                   const std::string& script);

// The key of sheet line `numero` (1..11): "[01]".."[11]".
std::string Fn_CleLigne(int numero);
