// The score rule, saturating rather than wrapping on records changed by hand.
#include "regle_score.hpp"

#include <algorithm>
#include <limits>

namespace {

// A sum or a product worked out in 64 bits is pinned to the int32 ends here, so an extreme record
// saturates rather than wraps.
std::int32_t Fn_Borne(std::int64_t valeur) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(valeur, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// Multiplied in 64 bits. For example, 3 false lines at level 10 cost 3 × 7 × 10 = 210.
std::int64_t Fn_Penalite(int nbErreurs, int courant) {
    return std::int64_t{nbErreurs} * kPenaliteParLigne * courant;
}

std::int32_t Fn_ScoreApresEchec(std::int32_t score, int nbErreurs, int courant) {
    return Fn_Borne(std::int64_t{score} - Fn_Penalite(nbErreurs, courant));
}

// For example, score 100 after winning level 4 gives 100 + 4 × 27 = 208.
std::int32_t Fn_ScoreApresReussite(std::int32_t score, int courant) {
    return Fn_Borne(std::int64_t{score} + std::int64_t{courant} * kGainParNiveau);
}
