// The installation's settings: one small file of "key=value" lines beside the
// program, which the teacher or the administrator writes once for every pupil.
#pragma once

#include <map>
#include <string>

// Its name in the program's folder.
inline constexpr const char* kFichierReglages = "zapelo.conf";

// The keys of the file and their values, spaces around both removed. Empty lines and
// lines starting with "#" are comments; a line without "=" is ignored, and of a key
// given twice the last value counts. Empty for a missing or unreadable file, or one
// too large to be settings.
std::map<std::string, std::string> Fn_LitReglages(const std::string& chemin);

// The value of `cle`; empty when the settings do not give it.
std::string Fn_Reglage(const std::map<std::string, std::string>& reglages, const std::string& cle);
