// The scrambled one-line file store.
// Paths are in the file system's own encoding (UTF-8 on POSIX).
#pragma once

#include <string>

struct ResultatEcriture {
    bool reussi = true;
    std::string raison; // the system's description of the failure, when there is one
};

// Writes the scrambled text of `clair` and CR LF. The record is first written
// beside its final name and then put in its place in one step, so that a
// failure or a crash never leaves a torn or empty record behind.
ResultatEcriture EcritFichierCode(const std::string& chemin, const std::string& clair);

// The plain text of a scrambled file; empty when nothing of that name exists,
// for a folder, an unreadable file, or a first line that is not ours.
std::string Fn_LitFichierCode(const std::string& chemin);

// The longest first line a scrambled file may have; anything longer is foreign.
inline constexpr std::size_t kLigneCodeMax = 1 << 20;
