// A player's record as one value: the name, the level and the score. Read at every
// level start, rewritten after every check, listed by the roster, ranked by the
// results and shown to the teacher: every reader takes it from Fn_ProgressionLue.
#pragma once

#include "fichier_code.hpp"
#include "niveau.hpp"

#include <cstdint>
#include <string>

struct Progression {
    std::string nom;
    Niveau courant;
    std::int32_t score = 0;
};

// What "[courant]" and "[score]" hold as written: the teacher's tools show a value
// that the game reads otherwise as it stands in the file.
struct Ecrits {
    std::string courant;
    std::string score;
};

// The record whose plain tagged text is `texte`, as the game reads it: a missing key
// reads as empty, a number as the number its text begins with. `ecrits`, when given,
// gets the values as written.
Progression Fn_ProgressionLue(const std::string& texte, Ecrits* ecrits = nullptr);

// Reads the record into `progression`. When the file does not exist, the level
// becomes 0 and the name and score stay as they were.
void ChargeCourant(const std::string& chemin, Progression& progression);

ResultatEcriture SauveCourant(const std::string& chemin, const Progression& progression);
