// The hint: what a stuck pupil is shown next, worked out from the level, the
// characters placed so far and the level's one solution. A character placed where
// the solution does not put it is named, and nothing else; otherwise the next
// character that the pupil's own reasoning can place (raisonnement.hpp), its one
// place left, the sheet lines that lead there and the places they rule out.
#pragma once

#include "script_niveau.hpp"

#include <string>
#include <vector>

// A board as the hint reads it: one letter per scene, scene 0 first, the letter
// of the character standing there or kSceneSansPersonnage.
inline constexpr char kSceneSansPersonnage = '.';

enum class GenreIndice {
    Aucun,     // no hint: the board or the level is not one the hint can read
    Place,     // `personnage` can be placed: its one place left is `scene`
    Deplace,   // `personnage` stands on `scene`, where the solution does not put it
    ToutPlace, // every character stands where it belongs: the check is next
};

struct Indice {
    GenreIndice genre = GenreIndice::Aucun;
    char personnage = '\0';
    int scene = -1;
    // Place: the sheet line numbers (1..11) that lead to the place, the deciding
    // one last; empty when the place is the only free one left to the character.
    std::vector<int> lignes;
    // Place: the free scenes of the character's row that those lines rule out,
    // in increasing order: every free scene it may stand on but `scene`.
    std::vector<int> exclues;

    bool operator==(const Indice&) const = default;
};

// What is wrong with a board for a level's cast, first found in scene order.
enum class DefautPlateau {
    Aucun,
    Longueur,     // not twelve letters
    Inconnu,      // a letter that is no character of the cast
    EnDouble,     // a character on two scenes
    HorsDuJeu,    // a character on a scene the cast's size leaves out
    MauvaisEtage, // a character at a height it does not live at
};

struct ErreurPlateau {
    DefautPlateau defaut = DefautPlateau::Aucun;
    int scene = -1; // where it was found; -1 for Longueur
};

ErreurPlateau Fn_DefautPlateau(const std::string& distribution, const std::string& scenes);

// The hint for a board of the level `script` whose one solution is the placement
// string `solution` (Fn_SolutionRaisonnee); Aucun for a board with a defect, a
// solution that is not one of the cast, or a level the reasoning cannot follow.
Indice Fn_Indice(const ScriptNiveau& script, const std::string& scenes,
                 const std::string& solution);
