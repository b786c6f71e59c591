// When a pupil looks stuck.
#include "regle_blocage.hpp"

Blocage Fn_Blocage(int echecs, std::int64_t secondes) {
    const bool parEchecs = echecs >= kEchecsBlocage;
    // Both thresholds count from the value itself: 5 failed checks, or exactly 1200 seconds,
    // already qualify.
    const bool parDuree = std::chrono::seconds(secondes) >= kDureeBlocage;
    if (parEchecs && parDuree) {
        return Blocage::EchecsEtDuree;
    }
    if (parEchecs) {
        return Blocage::Echecs;
    }
    return parDuree ? Blocage::Duree : Blocage::Aucun;
}
