// The choice of one level per plan among the levels drawn for it: along each run
// of levels with one cast size the grade never falls and keeps close to where
// the plan puts it, two levels in a row never have the same cast, and the last
// levels are harder than every level before them.
#pragma once

#include "generateur.hpp"
#include "plan.hpp"

#include <vector>

struct ChoixNiveaux {
    std::vector<NiveauGenere> niveaux; // one per plan, in level order, when the choice is made
    int groupeSansChoix = 0;           // else the first level of the run that has no choice
};

// `candidats` holds the levels drawn for each plan, in the order of `plans`.
ChoixNiveaux Fn_ChoisisNiveaux(const std::vector<PlanNiveau>& plans,
                               const std::vector<std::vector<NiveauGenere>>& candidats);
