// The desktop's sound player of the system the game was built for: the build
// links one implementation (ALSA on Linux, the multimedia API on Windows), and
// the composition root only ever sees a LecteurSon.
#pragma once

#include "son_lecteur.hpp"

#include <memory>

// Where no sound card answers, the player stays silent and keeps the same waits.
std::unique_ptr<LecteurSon> Fn_LecteurSonSysteme();
