// Native file paths, the file-system probes and the one way the game reads a file:
// what every reader of the game's files asks of the disk. Paths are in the file
// system's own encoding (UTF-8 on POSIX); names inside the game are Windows-1252.
#pragma once

#include <cstddef>
#include <optional>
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

// Whether a read goes through a symbolic link standing at the path itself.
enum class Liens {
    // The resource folder: installed by the administrator, and its files may be
    // links (a package or a shared installation may link them).
    Suivis,
    // The reports folder, which every pupil's account may write: a link there was
    // planted, never made by the game, and following it would let a classmate make
    // this account open any file or device it can reach.
    Refuses,
};

// The first `limite` bytes of a regular file (the whole file when it is shorter).
// Nothing for a missing path, a folder, a named pipe, a device, a socket, a link
// when links are refused, or a file that cannot be opened or read. Never waits for
// a writer: the file is opened without blocking and checked once open.
std::optional<std::string> Fn_LitFichierRegulier(const std::string& chemin, std::size_t limite,
                                                 Liens liens);

// The largest plain-text file read; a larger one is not one of ours.
inline constexpr std::size_t kTailleTexteMax = 1 << 20;

// The lines of a text file, each followed by CR LF. A line ends at CR LF or at
// a lone CR; a lone LF stays inside its line. Empty for a missing or unreadable
// file, for anything but a regular file, and for one larger than kTailleTexteMax.
std::string Fn_LitTexte(const std::string& chemin);
