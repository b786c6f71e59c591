// The scrambled one-line file store.
// Paths are in the file system's own encoding (UTF-8 on POSIX).
#pragma once

#include "fichiers.hpp"

#include <chrono>
#include <string>

struct ResultatEcriture {
    bool reussi = true;
    std::string raison; // the system's description of the failure, when there is one
};

// Writes the scrambled text of `clair` and CR LF. The record is first written to
// a new file of its folder under a name no one can guess, flushed to the disk and
// then put in its place in one step: a failure or a crash never leaves a torn or
// empty record, no file outside the folder is ever written, nothing is written
// through a link, and two copies saving the same record at once both succeed (the
// last one wins). The new record has mode 0644 whatever the umask, so that every
// account of the class reads it.
ResultatEcriture EcritFichierCode(const std::string& chemin, const std::string& clair);

// The plain text of a scrambled file; empty when nothing of that name exists,
// for anything but a regular file, an unreadable file, or a first line that is
// not ours. Records are read without following links; resources follow them.
std::string Fn_LitFichierCode(const std::string& chemin, Liens liens = Liens::Refuses);

// The longest first line a scrambled file may have; anything longer is foreign.
inline constexpr std::size_t kLigneCodeMax = 1 << 20;

// A save's temporary file ends with this, never with ".txt", so that the roster
// never takes it for a player.
inline constexpr const char* kExtensionProvisoire = ".part";
// No save lasts this long: a temporary file this old was left by a crash.
inline constexpr std::chrono::hours kAgeProvisoireAbandonne{24};

// Removes the temporary files of the folder older than kAgeProvisoireAbandonne at
// `maintenant` (regular files and links, by their own date; a link is removed,
// never what it points to).
void EffaceProvisoiresAbandonnes(const std::string& dossier,
                                 std::chrono::system_clock::time_point maintenant);
