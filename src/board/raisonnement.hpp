// How a child solves a level without ever trying a placement to see whether it
// fails: two models of reasoning, run from an empty board or from the characters
// a pupil has placed, keeping for every place they take away the sheet lines
// that took it. The level author grades the levels with them (src/niveaux/grade.hpp);
// the game's hint shows the next character they place, and why.
//
// A character's places are the positions of the placement string it can still
// take: at first every position of its row (any position for Zapelo), or the one
// where the pupil put it. The rules of step reasoning:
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

#include "probleme.hpp"
#include "regles_plateau.hpp"

#include <array>
#include <cstdint>
#include <string>

// The weakest model that solves a level; Aucun when a placement has to be tried.
enum class Modele { Etapes, Paires, Aucun };

// What one model makes of a level: how far it goes, and the places left to each
// character of the cast, in cast order (bit j: position j + 1).
struct Deroulement {
    bool resolu = false;
    int tours = 0;
    int etapesPaires = 0;
    Places places{};
};

// One model run on a level from the empty board to its end: Paires adds rule (e)
// to the step rules, any other value runs the step rules alone. A level whose cast
// or lines the board would refuse, or whose lines contradict each other, is never
// solved.
Deroulement Fn_Raisonne(const Probleme& probleme, Modele modele);

// The placement string pair reasoning reaches from the empty board: the level's
// one solution when the model solves it, empty otherwise.
std::string Fn_SolutionRaisonnee(const Probleme& probleme);

// Where the characters of the cast stand, in cast order: a position of the
// placement string (0-based), or kNonPose.
inline constexpr int kNonPose = -1;
using Poses = std::array<int, kNombreScenes>;

// Lines of the sheet as bits: bit i for probleme.codes[i] (the first 64 lines;
// a sheet has 11).
using JeuLignes = std::uint64_t;

// The next character a model places, and why.
struct Deduction {
    int personnage = -1;  // its index in the cast; -1 when the model places nobody more
    int position = -1;    // the one position left to it (0-based)
    JeuLignes lignes = 0; // the lines that took its other places away
    int decisive = -1;    // of those, the one read last (an index into codes); -1: none
    // The place came to it because nobody else could take it (rule (d)): the lines
    // are those that took that place away from the others.
    bool seulPossible = false;
};

// The first character that pair reasoning (step rules first, (e) only when they
// are spent) places from a board where the characters of `poses` stand. When
// several are placed in the same round, one whose own places the lines took away
// comes before one that rule (d) places, then the one resting on the fewest lines,
// then the first in the cast. Nobody when the model is stuck, when the lines
// contradict the board, or when everyone stands already.
Deduction Fn_ProchaineDeduction(const Probleme& probleme, const Poses& poses);
