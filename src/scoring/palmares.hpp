// The ranking of the results window: one line per player whose score is above
// zero, the champion on its own and the others best first.
#pragma once

#include "fiche_lue.hpp"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kRienPourLInstant = "Rien pour l'instant !";

// The score with six digits and leading zeros, " - ", then the name.
std::string Fn_LigneResultat(std::int32_t score, const std::string& nom);

struct Palmares {
    std::string champion; // empty when nobody has scored yet
    std::string autres;   // the other lines, best first, separated by CR LF
};

Palmares Fn_Palmares(const std::vector<FicheLue>& fiches);
