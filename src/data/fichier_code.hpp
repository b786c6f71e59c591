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
// then put in its place in one step, the folder flushed after it: a failure or a
// crash never leaves a torn or empty record, no file outside the folder is ever
// written, nothing is written through a link, and two copies saving the same record
// at once both succeed (the last one wins). The new record has mode 0644 whatever
// the umask, so that every account of the class reads it.
ResultatEcriture EcritFichierCode(const std::string& chemin, const std::string& clair);

// Writes `octets` as the whole new content of the file at `chemin`, the way
// EcritFichierCode writes a record (it is what it calls).
ResultatEcriture Fn_RemplaceFichier(const std::string& chemin, const std::string& octets);

// What the creation of a new record found.
enum class IssueCreation {
    Creee,
    // Something already stands at the name (a record, a folder, a link), made before
    // or at the same moment by another copy of the game: nothing was replaced.
    NomPris,
    Echec,
};

struct ResultatNouvelleFiche {
    IssueCreation issue = IssueCreation::Creee;
    std::string raison; // the system's description, for a failure
};

// Writes a new record as EcritFichierCode does, but never over anything: of two
// copies creating the same name at once, exactly one succeeds.
ResultatNouvelleFiche CreeFichierCode(const std::string& chemin, const std::string& clair);

// The plain text of a scrambled file of that kind, in `octets`: empty for a blank
// or foreign file (a first line that is not ours); or why it is absent or unreadable.
Lecture Fn_LectureFichierCode(const std::string& chemin, GenreFichier genre = kGenreFiche);

// The plain text of a scrambled file's bytes (a record kept in an archive): empty for
// a blank or foreign file.
std::string Fn_TexteDesOctets(const std::string& octets);

// The plain text alone: empty for anything that is not a readable file of ours.
std::string Fn_LitFichierCode(const std::string& chemin, GenreFichier genre = kGenreFiche);

// A save's temporary file: the record's (or its journal's) name, a dot, twelve
// letters or digits no one can guess, and this; never ".txt", so that the roster
// never takes it for a player.
inline constexpr const char* kExtensionProvisoire = ".part";
// No save lasts this long: a temporary file this old was left by a crash.
inline constexpr std::chrono::hours kAgeProvisoireAbandonne{24};

// The longest name (native encoding) that a record of the folder (whose path ends
// with its separator) may have for its saves to be made: the name of a save's
// temporary file, and its path, within the system's limits. Asked of the system
// once for a whole folder.
std::size_t Fn_LongueurNomFicheMax(const std::string& dossier);

// Removes the temporary files of the folder that a save of this account left more
// than kAgeProvisoireAbandonne before `maintenant`: regular files of exactly the
// saves' name pattern, owned by this account. A classmate's file, a link, a folder,
// or any other name stays.
void EffaceProvisoiresAbandonnes(const std::string& dossier,
                                 std::chrono::system_clock::time_point maintenant);
