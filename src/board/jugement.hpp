// The check of a sheet: each line judged on the placement the child has made.
#pragma once

#include "script_niveau.hpp"

#include <array>
#include <string>

enum class Verdict { Vrai, Faux, Absent };

using Verdicts = std::array<Verdict, kLignesParFiche>;

// The truth of a relation letter for the positions of its two characters, by the
// predicate of its row in relations.hpp; false for a character that is no relation.
bool Fn_RelationVraie(char relation, int p, int q, int largeur);

// A decoded line on a placement string.
bool Fn_LigneVraie(const std::string& chaine, const LigneCodee& ligne);

// Every line of a level judged; Absent where the script has no such line or an
// empty one. Index 0 holds line 1.
Verdicts Fn_JugeScript(const std::string& chaine, const ScriptNiveau& script);
