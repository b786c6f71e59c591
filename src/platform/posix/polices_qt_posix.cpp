// The fonts' set-up ahead of Qt on Linux: fontconfig's.
#include "polices_qt.hpp"

#include <fontconfig/fontconfig.h>

std::jthread Fn_PolicesEnFond() {
    // Qt's own call then returns at once: fontconfig keeps one configuration for the
    // process, and is safe to set up from any thread.
    return std::jthread([] { FcInit(); });
}
