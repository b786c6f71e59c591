// The key of the scrambled data files, fixed when the game is built.
#pragma once

#include <string>

const std::string& Fn_CleDonnees();
