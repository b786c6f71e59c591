// The six score boxes and their roll towards a new score, one box per tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One character per box, box 1 (hundred-thousands) first.
using CasesScore = std::array<char, 6>;

// What the boxes show for a score: six digits with leading zeros; a negative score
// shows a minus sign in the first box and five digits. Scores beyond what six boxes
// can show are shown at the nearest end (999999, -99999).
CasesScore Fn_AffichageScore(std::int32_t score);

// One tick of the roll: the rightmost box that is not yet right moves one step,
// up or down, with no carry into its neighbour. A roll that crosses zero first
// rolls down to zero, then turns the sign box, then rolls on. Returns false, and
// changes nothing, once the boxes show the score: the roll has settled.
bool Fn_AvanceRoulement(CasesScore& cases, std::int32_t score);
