// The names of the relation families in the progression table.
#pragma once

#include "relations.hpp"

#include <array>

inline constexpr std::array<const char*, kNombreFamilles> kNomsFamilles = {
    "in tree", "not in tree", "same tree", "neighbours", "left of"};
