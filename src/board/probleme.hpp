// A level as the reasoning models and the solver read it: its cast and the codes
// of its sheet lines.
#pragma once

#include "script_niveau.hpp"

#include <string>
#include <vector>

struct Probleme {
    std::string distribution;       // the cast, one letter per character
    std::vector<std::string> codes; // the line codes of the sheet, line 1 first
};

// The cast and the lines of a level, line 1 first, without the lines it lacks.
Probleme Fn_ProblemeDuScript(const ScriptNiveau& script);

// The sheet line number (1..11) of each code of Fn_ProblemeDuScript(script), in order.
std::vector<int> Fn_NumerosDesLignes(const ScriptNiveau& script);
