// The sub-commands of zapelo-catalogue. Each returns the program's exit code.
#pragma once

#include <string>

enum CodeSortie : int {
    kSortieReussie = 0,  // done
    kSortieInvalide = 1, // the catalogue breaks a rule of the levels
    kSortieUsage = 2,    // wrong command line
    kSortieFichier = 3,  // a file is missing, unreadable or cannot be written
    // bilans: records left out, unreadable or still awaited; the others are written
    kSortieFichesLaissees = 4,
};

// Says on standard error that the file `chemin` could not be used and why; returns
// kSortieFichier.
int Fn_ErreurFichier(const std::string& chemin, const std::string& raison);

int Fn_CommandeValide(const std::string& chemin);
int Fn_CommandeResous(const std::string& chemin, const std::string& niveau);
int Fn_CommandeIndice(const std::string& chemin, const std::string& niveau,
                      const std::string& placement);
int Fn_CommandeCrypte(const std::string& source, const std::string& sortie);
int Fn_CommandeDecrypte(const std::string& chemin);
int Fn_CommandeGrade(const std::string& chemin);
int Fn_CommandeBilans(const std::string& dossier);
