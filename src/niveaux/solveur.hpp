// The solver: every placement of a level's cast that makes every line of its
// sheet true, by the same tests as the check. The level tools use it to prove that
// a level has one solution and that each of its lines is needed.
#pragma once

#include "script_niveau.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct Probleme {
    std::string distribution;       // the cast, one letter per character
    std::vector<std::string> codes; // the line codes of the sheet, line 1 first
};

// The cast and the lines of a level, line 1 first, without the lines it lacks.
Probleme Fn_ProblemeDuScript(const ScriptNiveau& script);

struct Resolution {
    std::vector<std::string> solutions; // placement strings, at most the number kept
    std::uint64_t nombre = 0;           // solutions found, up to the limit
    std::uint64_t noeuds = 0;           // characters put down during the search: its work
};

// A legal placement puts each character of the cast on a scene the cast size
// uses, animals only at their own height, Zapelo anywhere, one character per scene;
// as the cast is as large as the usable scenes, every scene is filled. A cast of
// an invalid size, with a repeated letter or with a letter that is no character
// has no legal placement. The search stops after `limite` solutions (0: never)
// and keeps the first `garder` of them.
Resolution Fn_Resous(const Probleme& probleme, std::uint64_t limite = 0, std::size_t garder = 16);

std::uint64_t Fn_NombreSolutions(const Probleme& probleme, std::uint64_t limite = 0);

// The lines (0-based indexes into probleme.codes) whose removal still leaves a
// single solution; empty when every line is needed. Meant for a problem that has
// exactly one solution.
std::vector<std::size_t> Fn_LignesSuperflues(const Probleme& probleme);
