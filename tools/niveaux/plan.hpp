// The plan of the 88 levels: how large the cast is, how long the sheet, which
// relations may be used and which must be, and how hard the level is to be
// within its group.
#pragma once

#include "raisonnement.hpp"
#include "relations.hpp"

#include <array>
#include <string>
#include <vector>

struct PlanNiveau {
    int numero = 1;
    int taille = 3;
    int lignesMin = 1;
    int lignesMax = 2;
    // How often each family is drawn when lines are proposed (0: not allowed yet).
    std::array<int, kNombreFamilles> poids{};
    // Families the sheet must show, such as the one the level group brings in.
    std::vector<Famille> requises;
    // Letters of an allowed family that are not allowed yet.
    std::string relationsRetenues;
    // A letter the sheet must show, on the level that brings it in; 0 for none.
    char relationRequise = 0;
    // At least this many different families on the sheet.
    int famillesMin = 1;
    // Among the levels that fit, where to take this one: 0 the easiest, 1 the hardest.
    double rangDifficulte = 0.5;
    // The strongest reasoning a level may need.
    Modele modeleMax = Modele::Etapes;
    // One of the last levels, which are harder than every level before them.
    bool finale = false;
};

std::vector<PlanNiveau> Fn_Plan();

// The relation letters allowed on a level: those of its families but the ones held
// back, without the fourth tree on a board three trees wide.
std::string Fn_RelationsPermises(const PlanNiveau& plan);
