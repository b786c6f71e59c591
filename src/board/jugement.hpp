// The check of a sheet: each line judged on the placement the child has made.
#pragma once

#include <array>
#include <string>

#include "regles_plateau.hpp"

enum class Verdict { Vrai, Faux, Absent };

// The truth of a relation letter for the positions of its two characters, by the
// predicate of its row in relations.hpp; false for a character that is no relation.
bool Fn_RelationVraie(char relation, int p, int q, int largeur);

// A line code ("@RA") on a placement string: the relation is its second character.
bool Fn_LigneVraie(const std::string& chaine, const std::string& code);

// Every line [01]..[11] of a level script judged; Absent where the script has no
// such line or an empty one. Index 0 holds line 1.
std::array<Verdict, kLignesParFiche> Fn_JugeScript(const std::string& chaine,
                                                   const std::string& script);

// The key of sheet line `numero` (1..11): "[01]".."[11]".
std::string Fn_CleLigne(int numero);
