// Tagged text: lines of "[key]value" ended by CR LF.
#pragma once

#include <string>

inline constexpr const char* kFinLigne = "\r\n";

// The value after the first occurrence of the key (looked up with its brackets, as
// in "[score]"), up to the end of its line (CR LF, or a bare LF), with spaces (and only spaces)
// trimmed at both ends; empty when the key is absent. Keys are found anywhere, in the middle of a
// line too.
std::string Fn_LitCle(const std::string& cle, const std::string& texte);

std::string Fn_SansEspaces(const std::string& texte);
