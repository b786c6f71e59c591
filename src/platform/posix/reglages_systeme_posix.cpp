// Linux keeps no settings of the computer's own for the game.
#include "reglages_systeme.hpp"

std::map<std::string, std::string> Fn_ReglagesDuSysteme() {
    return {};
}
