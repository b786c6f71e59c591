// When a pupil looks stuck, or idle: the thresholds the teacher's window, the
// progress table and the teacher's guide all give, here and nowhere else.
#pragma once

#include <chrono>
#include <cstdint>

// Failed checks on the level in play from which a pupil looks stuck.
inline constexpr int kEchecsBlocage = 5;
// Time on the level in play (every session counted) from which a pupil looks stuck.
inline constexpr std::chrono::minutes kDureeBlocage{20};
// A pupil who has played nothing for this long is idle: not this week.
inline constexpr std::chrono::days kDureeInactivite{7};
// A board left without a check, a hint or a close for this long is no longer taken
// for a pupil playing now (the game may have been stopped without a trace).
inline constexpr std::chrono::minutes kPauseMax{60};

enum class Blocage {
    Aucun,
    Echecs,        // kEchecsBlocage failed checks or more
    Duree,         // kDureeBlocage or more
    EchecsEtDuree, // both
};

// Whether a pupil with that many failed checks and seconds on the level in play looks
// stuck, and why.
Blocage Fn_Blocage(int echecs, std::int64_t secondes);
