// The hint.
#include "indice.hpp"

#include "probleme.hpp"
#include "raisonnement.hpp"

#include <algorithm>
#include <array>

namespace {

// The position in the placement string of each scene in play; -1 elsewhere.
std::array<int, kNombreScenes> Fn_PositionsDesScenes(const std::vector<int>& utiles) {
    // Value-initialised, then set to -1, so any scene missing from utiles keeps -1.
    std::array<int, kNombreScenes> positions{};
    positions.fill(-1);
    for (std::size_t j = 0; j < utiles.size(); ++j) {
        positions[static_cast<std::size_t>(utiles[j])] = static_cast<int>(j);
    }
    return positions;
}

// The sheet line numbers of a deduction's lines, the deciding one last.
std::vector<int> Fn_NumerosDeduits(const Deduction& deduction, const std::vector<int>& numeros) {
    std::vector<int> lignes;
    for (std::size_t l = 0; l < numeros.size() && l < 64; ++l) {
        if ((deduction.lignes >> l & 1u) != 0 && static_cast<int>(l) != deduction.decisive) {
            lignes.push_back(numeros[l]);
        }
    }
    if (deduction.decisive >= 0) {
        // at() throws if the deciding line lies past the numbers given.
        lignes.push_back(numeros.at(static_cast<std::size_t>(deduction.decisive)));
    }
    return lignes;
}

} // namespace

ErreurPlateau Fn_DefautPlateau(const std::string& distribution, const std::string& scenes) {
    // The checks run in a fixed order: length first, then for each scene an unknown letter, a
    // duplicate, a scene out of play, and a wrong floor. The first failure is reported with its
    // scene.
    if (scenes.size() != static_cast<std::size_t>(kNombreScenes)) {
        return {DefautPlateau::Longueur, -1};
    }
    const int taille = static_cast<int>(distribution.size());
    for (int s = 0; s < kNombreScenes; ++s) {
        const char lettre = scenes[static_cast<std::size_t>(s)];
        if (lettre == kSceneSansPersonnage) {
            continue;
        }
        if (!Fn_EstPersonnage(lettre) || distribution.find(lettre) == std::string::npos) {
            return {DefautPlateau::Inconnu, s};
        }
        // find returns the first occurrence, so a letter seen earlier makes this second occurrence
        // the one reported.
        if (scenes.find(lettre) != static_cast<std::size_t>(s)) {
            return {DefautPlateau::EnDouble, s};
        }
        if (Fn_SceneInterdite(s, taille)) {
            return {DefautPlateau::HorsDuJeu, s};
        }
        const auto permises = Fn_ScenesPermises(lettre);
        if (std::find(permises.begin(), permises.end(), s) == permises.end()) {
            return {DefautPlateau::MauvaisEtage, s};
        }
    }
    return {};
}

Indice Fn_Indice(const ScriptNiveau& script, const std::string& scenes,
                 const std::string& solution) {
    const std::string& distribution = script.distribution;
    const int taille = static_cast<int>(distribution.size());
    // A board with any fault, or a solution that is not a rearrangement of the cast, gives the
    // empty hint.
    if (Fn_DefautPlateau(distribution, scenes).defaut != DefautPlateau::Aucun ||
        !std::is_permutation(solution.begin(), solution.end(), distribution.begin(),
                             distribution.end())) {
        return {};
    }
    const auto utiles = Fn_ScenesUtiles(taille);
    const auto positions = Fn_PositionsDesScenes(utiles);
    Poses poses{};
    poses.fill(kNonPose);
    int places = 0;
    for (int s = 0; s < kNombreScenes; ++s) {
        const char lettre = scenes[static_cast<std::size_t>(s)];
        if (lettre == kSceneSansPersonnage) {
            continue;
        }
        const int position = positions[static_cast<std::size_t>(s)];
        // The first character standing where the solution does not put it is named to be moved,
        // before any deduction is sought.
        if (solution[static_cast<std::size_t>(position)] != lettre) {
            return {GenreIndice::Deplace, lettre, s, {}, {}};
        }
        // Indexed by the character's place in the distribution, holding its position in the
        // placement string.
        poses[distribution.find(lettre)] = position;
        ++places;
    }
    // Every character is placed and each one is right, so no further hint applies.
    if (places == taille) {
        return {GenreIndice::ToutPlace, '\0', -1, {}, {}};
    }

    const Deduction deduction = Fn_ProchaineDeduction(Fn_ProblemeDuScript(script), poses);
    // A negative character means the reasoning finds no next step from these poses, and the hint
    // is empty.
    if (deduction.personnage < 0) {
        return {};
    }
    // The deduction gives a position in the placement string, and utiles turns it back into a
    // scene number.
    Indice indice{GenreIndice::Place,
                  distribution[static_cast<std::size_t>(deduction.personnage)],
                  utiles[static_cast<std::size_t>(deduction.position)],
                  Fn_NumerosDeduits(deduction, Fn_NumerosDesLignes(script)),
                  {}};
    // The character's other permitted scenes that are still empty are listed as excluded, beside
    // the one it must take.
    for (const int s : Fn_ScenesPermises(indice.personnage, taille)) {
        if (s != indice.scene && scenes[static_cast<std::size_t>(s)] == kSceneSansPersonnage) {
            indice.exclues.push_back(s);
        }
    }
    return indice;
}
