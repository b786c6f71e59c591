// How a child might solve a level: rounds of plain deductions (a line rules out
// places; an animal with one place left takes it; a place that only one animal
// can take is its), and guesses when deductions alone stall.
#pragma once

#include "solveur.hpp"

struct MesureDeduction {
    int tours = 0;       // rounds of deductions that changed something
    int hypotheses = 0;  // guesses needed, counted over the whole tree of guesses
    bool resolu = false; // a single placement was reached
};

// For a well-formed level: every line about characters of its cast.
MesureDeduction Fn_MesureDeduction(const Probleme& probleme);
