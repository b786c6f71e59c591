// The grade tables of a catalogue, in Markdown: a row per level with its cast,
// its lines, their relation families and its grade; a row per run of levels of
// one cast size; the first level of each family. zapelo-catalogue prints them
// (`grade`); zapelo-niveaux writes them into PROGRESSION.md.
#pragma once

#include "grade.hpp"
#include "relations.hpp"
#include "solveur.hpp"

#include <array>
#include <string>
#include <vector>

inline constexpr std::array<const char*, kNombreFamilles> kNomsFamilles = {
    "in tree", "not in tree", "same tree", "neighbours", "left of"};

// "steps", "pairs", "guess".
const char* Fn_NomModele(Modele modele);

// A catalogue's levels, level 1 first, each with its grade.
struct NiveauGrade {
    Probleme probleme;
    Grade grade;
};

std::vector<NiveauGrade> Fn_NiveauxGrades(const std::vector<Probleme>& problemes);

// Level by level: cast, lines, families, model, rounds, pair steps.
std::string Fn_TableGrades(const std::vector<NiveauGrade>& niveaux);

// Runs of levels with one cast size: their lines, the families they bring in, how
// many levels each model solves, the mean rounds and pair steps, and the rank
// correlation of difficulty with level number.
std::string Fn_TableGroupes(const std::vector<NiveauGrade>& niveaux);

// Each family, its letters, and the level where each letter is first used.
std::string Fn_TableApparitions(const std::vector<NiveauGrade>& niveaux);

// The level numbers [premier, dernier] of each run of one cast size, 1-based.
struct Groupe {
    int premier = 0;
    int dernier = 0;
};
std::vector<Groupe> Fn_GroupesParTaille(const std::vector<NiveauGrade>& niveaux);
