// The sound player of the composition root.
#pragma once

#include "son_lecteur.hpp"

#include <memory>

// The silent player when ZAPELO_SILENT_SOUND is set to anything but 0 (tests,
// CI, a classroom that wants quiet), the desktop's player otherwise.
std::unique_ptr<LecteurSon> Fn_CreeLecteurSon();
