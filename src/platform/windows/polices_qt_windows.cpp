// The fonts' set-up ahead of Qt on Windows: none is needed.
#include "polices_qt.hpp"

std::jthread Fn_PolicesEnFond() {
    // Windows keeps the installed fonts loaded for every program: Qt only asks for
    // their list, with nothing to read or cache first.
    return {};
}
