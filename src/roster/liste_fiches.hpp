// Reading every player record of the reports folder, and the roster's entries.
#pragma once

#include "lecture_parallele.hpp"

#include <future>
#include <string>
#include <vector>

struct FicheLue {
    std::string fichier; // file name in Windows-1252, such as "lea.txt"
    std::string texte;   // the record's plain tagged text; empty for a foreign file
};

// Every ordinary file of the folder whose name ends in ".txt" (hidden files,
// folders and names that Windows-1252 cannot hold are skipped), read and unscrambled
// (on one thread while the files come quickly, several at a time once they come
// slowly: Fn_LitEnParallele), in the order of the folder's listing.
std::vector<FicheLue> Fn_LitFiches(const std::string& dossier);
// The same with each file read by `lecture` (given a path, the record's plain text).
std::vector<FicheLue> Fn_LitFiches(const std::string& dossier, const LectureFichier& lecture);

inline constexpr std::size_t kLargeurNomEntree = 30;

// The roster entry: the name padded with spaces to 30 characters, then the file name.
// Names longer than 29 characters are cut to 29.
std::string Fn_EntreeJoueur(const std::string& nom, const std::string& fichier);

// The file name of an entry: everything from its 31st character.
std::string Fn_FichierDeEntree(const std::string& entree);

// The roster's entries from the records (those whose "[nom]" is not empty), in the
// list's order: Fn_CompareAlphabetique's, equal entries in the order of `fiches`.
std::vector<std::string> Fn_EntreesJoueurs(const std::vector<FicheLue>& fiches);

// The roster's entries of the reports folder `dossier`, read and sorted on a thread of
// their own from now on: the window is built, or Qt starts, while the records come.
std::future<std::vector<std::string>> Fn_EntreesEnFond(const std::string& dossier);
