// A player's progress between two levels: read at every level start, rewritten
// after every check, and nowhere else.
#pragma once

#include "fichier_code.hpp"

#include <cstdint>
#include <string>

struct Progression {
    std::string nom;
    std::int16_t courant = 0;
    std::int32_t score = 0;
};

// Reads the record into `progression`. When the file does not exist, the level
// becomes 0 and the name and score stay as they were.
void ChargeCourant(const std::string& chemin, Progression& progression);

ResultatEcriture SauveCourant(const std::string& chemin, const Progression& progression);
