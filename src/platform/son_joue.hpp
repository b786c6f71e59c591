// One sound asked of the silent player, as the tests read it back.
#pragma once

#include "son_lecteur.hpp"

#include <chrono>
#include <string>

struct SonJoue {
    std::string chemin;
    Attente attente = Attente::SansAttendre;
    // A missing or broken file: the system's beep stood for it.
    bool bip = false;
    // The next sound started before this one's end.
    bool coupe = false;
    std::chrono::steady_clock::time_point debut;
    // From the header, before any time scale; zero for a beep.
    std::chrono::milliseconds duree{0};
};
