// A pupil's path through the levels.
#include "parcours.hpp"

#include <algorithm>

std::vector<EtapeParcours> Fn_Parcours(const std::vector<Evenement>& evenements) {
    std::vector<EtapeParcours> etapes;
    for (const Evenement& e : evenements) {
        // A linear search over the steps made so far keeps them in the order their level first
        // came; a level met again later updates that first step instead of adding one.
        auto etape = std::find_if(etapes.begin(), etapes.end(),
                                  [&e](const EtapeParcours& p) { return p.niveau == e.niveau; });
        if (etape == etapes.end()) {
            etapes.push_back({e.niveau, e.quand, std::nullopt, 0, 0, 0});
            etape = std::prev(etapes.end());
        }
        // Every event overwrites the time, whatever its kind, so a step ends with the seconds of
        // its level's last event.
        etape->secondes = e.secondes;
        switch (e.genre) {
        case GenreEvenement::Reussite:
            // Only the first pass is kept: passing the same level again leaves its date as it was.
            if (!etape->reussite) {
                etape->reussite = e.quand;
            }
            break;
        case GenreEvenement::Echec:
            ++etape->echecs;
            break;
        case GenreEvenement::Indice:
            ++etape->indices;
            break;
        case GenreEvenement::Debut:
        case GenreEvenement::Sortie:
        case GenreEvenement::Pause:
        case GenreEvenement::Reprise:
        case GenreEvenement::Niveau:
            break;
        }
    }
    return etapes;
}
