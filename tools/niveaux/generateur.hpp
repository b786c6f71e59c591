// The making of one level: a cast and a hidden placement drawn at random, then
// true lines added while they narrow the solutions down to that one placement,
// then every line that is not needed taken away.
#pragma once

#include "deduction.hpp"
#include "plan.hpp"
#include "solveur.hpp"

#include <cstdint>
#include <optional>

struct NiveauGenere {
    Probleme probleme; // the cast and the line codes
    std::string cible; // the single solution, as a placement string
    std::uint64_t noeuds = 0;
    MesureDeduction deduction;

    // The score that orders the levels of a group from easy to hard.
    int Fn_Difficulte() const;
};

// A level that fits the plan, chosen among several drawn from the seed, with a
// cast other than the previous level's; nothing when no draw fits.
std::optional<NiveauGenere> Fn_GenereNiveau(const PlanNiveau& plan, std::uint32_t graine,
                                            const std::string& distributionPrecedente);
