// A class's progress, read from the reports folder without changing it.
#pragma once

#include <string>

// "nom;niveau;score" then one line per player record (UTF-8), sorted by name;
// files that are not records of ours are left out. Level 89 means all levels done.
std::string Fn_CsvBilans(const std::string& dossier);
