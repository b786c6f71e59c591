// The game's four process-wide paths, and the splitting of a folder path into
// its root and levels for the creation of missing folders.
#pragma once

#include <string>
#include <vector>

// Folder paths end with the platform's separator.
extern std::string CheminApp;
extern std::string CheminRessources;
extern std::string CheminBilans;
// File name (not path) of the record of the player last started, in Windows-1252.
extern std::string FichierJoueur;

#ifdef _WIN32
inline constexpr char kSeparateur = '\\';
#else
inline constexpr char kSeparateur = '/';
#endif

// Sets the three folder paths from the executable's folder.
void FixeChemins(const std::string& dossierProgramme);

struct CheminDecoupe {
    std::string racine;
    std::vector<std::string> niveaux;
};

// Root and levels of a folder path: "C:\a\b\" gives "C:\" and a, b and an empty
// last level; "\\serveur\partage\x" gives "\\serveur\" and partage, x; "/a/b" gives "/" and a, b.
CheminDecoupe Fn_DecoupeChemin(const std::string& chemin, char separateur);

struct ResultatCreation {
    bool reussi = true;
    std::string chemin; // the folder that could not be made
    std::string raison; // the system's description
};

// Creates every missing level of a folder path, stopping at the first failure;
// the levels made before it stay.
ResultatCreation CreeDossier(const std::string& chemin);

// Native path of a file of a folder, from its Windows-1252 name.
std::string Fn_CheminFichier(const std::string& dossier, const std::string& nomCp1252);
