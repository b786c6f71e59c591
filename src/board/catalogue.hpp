// The level catalogue "Fiches.txt": lines "NN[key]value" for every level, and the
// script of one level taken out of it.
#pragma once

#include <string>

inline constexpr const char* kFichierCatalogue = "Fiches.txt";
inline constexpr const char* kCleDistribution = "[Co]";
inline constexpr int kNombreNiveaux = 88;

// The script of level `courant`: every line of the catalogue that begins with its
// two-digit number and "[", without the number, each followed by CR LF, in file
// order. The catalogue stops at its first empty line.
std::string Fn_ExtraitScript(const std::string& catalogue, int courant);

// The script of level `courant` from the scrambled catalogue of the resource
// folder (whose path ends with its separator); empty when the file is missing.
std::string Fn_ChargeScriptFiche(const std::string& cheminRessources, int courant);

// The two digits of a level or line number as the catalogue writes them: 7 gives
// "07"; a larger number keeps all its digits.
std::string Fn_DeuxChiffres(int nombre);

// The text without its '|' marks, as a cast is read at the start of a level.
std::string Fn_SansBarres(std::string texte);
