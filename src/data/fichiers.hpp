// Native file paths, the file-system probes and the one way the game reads a file:
// what every reader of the game's files asks of the disk. Paths are in the file
// system's own encoding (UTF-8 on POSIX); names inside the game are Windows-1252.
#pragma once

#include "systeme_fichiers.hpp"

#include <cstddef>
#include <string>

#ifdef _WIN32
inline constexpr char kSeparateur = '\\';
#else
inline constexpr char kSeparateur = '/';
#endif

// The native path of a file of a folder (whose path ends with its separator),
// from the file's Windows-1252 name.
std::string Fn_CheminFichier(const std::string& dossier, const std::string& nomCp1252);

// True for anything of that name, a folder included.
bool Fn_FichierExiste(const std::string& chemin);
bool Fn_EstDossier(const std::string& chemin);

// A kind of file that the game or its tools read: the size past which a file of
// that name is not one of ours (it is then unreadable, and never read into memory),
// and whether a link at its name is followed. No file of the game is read any other way.
struct GenreFichier {
    std::size_t tailleMax;
    Liens liens;
};

// A player record: a name of 29 characters gives about 150 bytes.
inline constexpr GenreFichier kGenreFiche{4 << 10, Liens::Refuses};
// The scrambled level catalogue (70 KB) and its plain source.
inline constexpr GenreFichier kGenreCatalogue{1 << 20, Liens::Suivis};
// The label and help texts (under 1 KB).
inline constexpr GenreFichier kGenreTexte{64 << 10, Liens::Suivis};
// Pictures: the largest, the welcome picture drawn at twice its size, is under 3 MB.
inline constexpr GenreFichier kGenreImage{16 << 20, Liens::Suivis};
// Sounds: a spoken word or a chime is 25 to 110 KB.
inline constexpr GenreFichier kGenreSon{16 << 20, Liens::Suivis};
// A pupil's journal: about 45 bytes an event, kept within kBorneJournal (journal.hpp);
// the rest is room for a line that two computers append at the same moment.
inline constexpr GenreFichier kGenreJournal{256 << 10, Liens::Refuses};
// The installation's settings: a few lines.
inline constexpr GenreFichier kGenreReglages{4 << 10, Liens::Suivis};

// The whole file, when it is a regular file of that kind within its size.
inline Lecture Fn_LitFichierRegulier(const std::string& chemin, GenreFichier genre) {
    return Fn_LitFichierRegulier(chemin, genre.tailleMax, genre.liens);
}

// The lines of a text file, each followed by CR LF. A line ends at CR LF or at
// a lone CR; a lone LF stays inside its line. Empty for a missing or unreadable
// file, for anything but a regular file, and for one larger than kGenreTexte allows.
std::string Fn_LitTexte(const std::string& chemin);
