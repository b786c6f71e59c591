// The making of one level: a cast and a hidden placement drawn at random, then
// true lines added while they narrow the solutions down to that one placement,
// then every line that is not needed taken away; the level is graded by the two
// models of reasoning (raisonnement.hpp).
#pragma once

#include "plan.hpp"
#include "grade.hpp"
#include "solveur.hpp"

#include <cstdint>
#include <vector>

struct NiveauGenere {
    Probleme probleme; // the cast and the line codes
    std::string cible; // the single solution, as a placement string
    Grade grade;
};

// The levels that fit the plan and need no stronger reasoning than it allows,
// drawn from the seed, in the order drawn.
std::vector<NiveauGenere> Fn_Candidats(const PlanNiveau& plan, std::uint32_t graine);
