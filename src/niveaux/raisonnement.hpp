// How a child solves a level without ever trying a placement to see whether it
// fails: two models of reasoning, and the grade of a level, which says how hard it
// is by the weakest model that solves it.
//
// A character's places are the positions of the placement string it can still
// take: at first every position of its row (any position for Zapelo). The rules
// of step reasoning:
//   (a) a line about one character and a tree takes away the places it forbids;
//   (b) a line about two characters, one of them placed, takes away the other's
//       places that would make it false;
//   (c) a character with one place left is placed there, and that place is taken
//       away from every other character;
//   (d) a place that only one character can still take gets that character.
// Pair reasoning adds (e): a line about two characters, neither placed, takes away
// a place of one when no place left to the other makes the line true with it.
//
// A round applies every step rule once to the state at its start. Pair reasoning
// turns to (e) only when a round of step rules changes nothing, as a child looks
// for the harder deduction once the easy ones are spent: that round applies (e) to
// the first line of the sheet that takes a place away, and counts one pair step.
// Lines are judged by the check's own predicates, so the models and the check
// never disagree.
#pragma once

#include "regles_plateau.hpp"
#include "solveur.hpp"

#include <array>
#include <string>

// The weakest model that solves a level; Aucun when a placement has to be tried.
enum class Modele { Etapes, Paires, Aucun };

struct Grade {
    Modele modele = Modele::Aucun;
    int tours = 0;        // rounds that changed something, until solved or stuck
    int etapesPaires = 0; // rounds that needed (e): 0 for a level of step reasoning
    int lignes = 0;

    // One number that orders levels by their grade: by the model first, then by
    // the rounds, then by the pair steps, then by the lines.
    int difficulte() const;
};

// What one model makes of a level: how far it goes, and the places left to each
// character of the cast, in cast order (bit j: position j + 1).
struct Deroulement {
    bool resolu = false;
    int tours = 0;
    int etapesPaires = 0;
    Places places{};
};

// One model run on a level to its end: Paires adds rule (e) to the step rules,
// any other value runs the step rules alone. A level whose cast or lines the
// board would refuse, or whose lines contradict each other, is never solved.
Deroulement Fn_Raisonne(const Probleme& probleme, Modele modele);

Grade Fn_Grade(const Probleme& probleme);
