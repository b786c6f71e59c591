// The grade of a level: how hard it is, by the weakest model of reasoning that
// solves it (raisonnement.hpp), then by how long that model takes.
#pragma once

#include "raisonnement.hpp"

struct Grade {
    Modele modele = Modele::Aucun;
    int tours = 0;        // rounds that changed something, until solved or stuck
    int etapesPaires = 0; // rounds that needed (e): 0 for a level of step reasoning
    int lignes = 0;

    // One number that orders levels by their grade: by the model first, then by
    // the rounds, then by the pair steps, then by the lines.
    int difficulte() const;
};

Grade Fn_Grade(const Probleme& probleme);
