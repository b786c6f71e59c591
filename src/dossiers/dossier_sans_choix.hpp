// The records' folder that opens when no class is chosen.
#pragma once

#include "chemins.hpp"

#include <string>

// The installation's one class's folder: the records' folder itself unless the settings
// declare that class elsewhere, where zapelo-classe brings its pupils in. With several
// classes (or none listed), the records' folder.
inline const std::string& Fn_DossierSansChoix(const Chemins& chemins) {
    return chemins.classes.size() == 1 ? chemins.classes.front().dossier : chemins.bilans;
}
