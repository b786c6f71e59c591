// A pupil's path through the levels, from their journal: when each level was first
// on the board and when it was passed, its failed checks, hints and time.
#pragma once

#include "journal.hpp"

#include <optional>
#include <vector>

struct EtapeParcours {
    int niveau = 0;
    Moment debut; // its first event
    std::optional<Moment> reussite;
    int echecs = 0;
    int indices = 0;
    std::int64_t secondes = 0; // those of its last event
};

// One step per level, in the order the levels first came, from events in time order.
std::vector<EtapeParcours> Fn_Parcours(const std::vector<Evenement>& evenements);
