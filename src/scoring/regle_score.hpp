// The score rule of a check: 7 points per false line and per level lost, 27 points
// per level won. A hint costs as much as one false line.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kPenaliteParLigne = 7;
inline constexpr std::int32_t kGainParNiveau = 27;
inline constexpr int kLignesFaussesParIndice = 1;

// What that many false lines cost at that level.
std::int64_t Fn_Penalite(int nbErreurs, int courant);

std::int32_t Fn_ScoreApresEchec(std::int32_t score, int nbErreurs, int courant);
std::int32_t Fn_ScoreApresReussite(std::int32_t score, int courant);
