// Tagged text: lines of "[key]value" ended by CR LF, and the plain-text file reader.
#pragma once

#include <string>

inline constexpr const char* kFinLigne = "\r\n";

// A key is looked up with its brackets, as in "[score]".
bool Fn_CleBienFormee(const std::string& cle);

// The value after the first occurrence of the key, up to the end of its line,
// with spaces (and only spaces) trimmed at both ends; empty when the key is absent.
// Keys are found anywhere, in the middle of a line too.
std::string Fn_LitCle(const std::string& cle, const std::string& texte);

// The lines of a text file, each followed by CR LF. A line ends at CR LF or at
// a lone CR; a lone LF stays inside its line. Empty for a missing or unreadable file.
std::string Fn_LitTexte(const std::string& chemin);

std::string Fn_SansEspaces(const std::string& texte);
