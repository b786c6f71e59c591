// Native file paths, the file-system probes and the plain-text file reader: what
// every reader of the game's files asks of the disk. Paths are in the file
// system's own encoding (UTF-8 on POSIX); names inside the game are Windows-1252.
#pragma once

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
// Removes a regular file; a folder, a link or nothing at that name is left alone.
void EffaceFichier(const std::string& chemin);

// The lines of a text file, each followed by CR LF. A line ends at CR LF or at
// a lone CR; a lone LF stays inside its line. Empty for a missing or unreadable file.
std::string Fn_LitTexte(const std::string& chemin);
