// The game's folders, fixed once at start-up and handed to every window, and the
// splitting of a folder path into its root and levels for the creation of
// missing folders.
#pragma once

#include "reglages.hpp"

#include <string>
#include <vector>

// A class of the installation: a name and the folder of its records.
struct ClasseInstallee {
    std::string nom;     // as the settings write it (UTF-8)
    std::string dossier; // native, ending with the platform's separator
    bool operator==(const ClasseInstallee&) const = default;
};

// Native folder paths, each ending with the platform's separator.
struct Chemins {
    std::string app;        // the program's own folder
    std::string ressources; // pictures, sounds, the catalogue and the texts, read only
    std::string bilans;     // one record per player
    // Why the installation's settings were ignored (French, for the teacher), when
    // they were: `bilans` is then the folder beside the program, which the game must
    // not make, since the settings may have named another.
    std::string reglagesIgnores = {};
    // The installation's classes, in the order of their names; one at least.
    std::vector<ClasseInstallee> classes = {};
};

// The key of the installation's settings that names the records' folder: a share such
// as \\serveur\classe\bilans, or C:\ProgramData\Zapelo\bilans where the pupils cannot
// write beside the program. A relative path is taken from the program's folder.
inline constexpr const char* kReglageBilans = "bilans";

// The keys that declare the installation's classes, one a line: "classe.CM1 A=DOSSIER",
// the folder as the key `bilans` takes it. The teacher names a class; its folder comes
// from the administrator's settings alone, never from a name typed.
inline constexpr const char* kPrefixeReglageClasse = "classe.";
// Without any, the installation has one class, of this name, in the records' folder.
inline constexpr const char* kNomClasseUnique = "classe";

// The installation's settings file: beside the program, or where the build puts it
// for a system's package (ZAPELO_REGLAGES).
std::string Fn_CheminReglages(const std::string& dossierProgramme);

// The three folders from the executable's folder: the records in the folder that the
// setting `reglageBilans` names, else in bilans/ beside the program.
Chemins Fn_Chemins(const std::string& dossierProgramme, const std::string& reglageBilans = {});

// The classes that `reglages` declares, their folders from the program's folder `app`
// when relative; a key without a name or a folder declares none. Without any: one
// class, kNomClasseUnique, in `bilans`.
std::vector<ClasseInstallee> Fn_Classes(const std::string& app, const Reglages& reglages,
                                        const std::string& bilans);

// What tells classes apart in a name (UTF-8): neither case, accents, spaces nor
// punctuation ("CM1 A", "cm1-a" and "CM1A" are one class); empty when the name holds a
// sign that Windows-1252 cannot hold.
std::string Fn_CleClasse(const std::string& nom);
// The class of that name, or none.
const ClasseInstallee* Fn_ClasseNommee(const std::vector<ClasseInstallee>& classes,
                                       const std::string& nom);

// The three folders as the installation beside the program sets them (its settings
// read with Fn_LitReglages, the program's folder's owner trusted): the game and the
// teacher's tools find the records in one place.
Chemins Fn_CheminsInstallation(const std::string& dossierProgramme);
// The same, with the settings already read.
Chemins Fn_CheminsInstallation(const std::string& dossierProgramme, const Reglages& reglages);
// The installation's settings beside the program, under those the computer keeps
// (Fn_AvecReglagesDuSysteme).
Reglages Fn_ReglagesInstallation(const std::string& dossierProgramme);

struct CheminDecoupe {
    std::string racine;
    std::vector<std::string> niveaux;
};

// Root and levels of a folder path: "C:\a\b\" gives "C:\" and a, b and an empty
// last level; "\\serveur\partage\x" gives "\\serveur\" and partage, x; "/a/b" gives "/" and a, b.
// With '\\' (Windows), "/" separates levels too, as Windows takes it.
CheminDecoupe Fn_DecoupeChemin(const std::string& chemin, char separateur);

struct ResultatCreation {
    bool reussi = true;
    std::string chemin; // the folder that could not be made
    std::string raison; // the system's description
};

// Creates every missing level of a folder path, stopping at the first failure;
// the levels made before it stay.
ResultatCreation CreeDossier(const std::string& chemin);
