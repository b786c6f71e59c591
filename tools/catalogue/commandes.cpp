// The sub-commands of zapelo-catalogue.
#include "commandes.hpp"

#include "bilans.hpp"
#include "fichiers.hpp"
#include "horloge_systeme.hpp"
#include "lecture.hpp"
#include "table_grades.hpp"

#include "catalogue.hpp"
#include "cle_donnees.hpp"
#include "controle_niveaux.hpp"
#include "cp1252.hpp"
#include "crypte.hpp"
#include "fichier_code.hpp"
#include "indice.hpp"
#include "raisonnement.hpp"
#include "regles_plateau.hpp"
#include "solveur.hpp"
#include "texte_balise.hpp"

#include <array>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>

namespace {

// Shown solutions at most, when a level has many.
constexpr std::size_t kSolutionsMontrees = 12;

// The placement on the board, treetops first: a letter per scene, '#' for a scene
// this cast size does not use.
void MontrePlacement(const std::string& chaine) {
    // The string's length is taken as the cast size. Fn_ScenesUtiles then lists, in order, the
    // scene each letter fills, so letter j goes on scene utiles[j] and every other scene keeps
    // '#'.
    const int taille = static_cast<int>(chaine.size());
    const auto utiles = Fn_ScenesUtiles(taille);
    std::array<char, kNombreScenes> scenes{};
    scenes.fill('#');
    // Both bounds are tested so that a string and a scene list of different lengths never index
    // past the shorter one.
    for (std::size_t j = 0; j < utiles.size() && j < chaine.size(); ++j) {
        scenes[static_cast<std::size_t>(utiles[j])] = chaine[j];
    }
    std::cout << "  " << chaine << "  scènes :";
    for (std::size_t j = 0; j < utiles.size() && j < chaine.size(); ++j) {
        std::cout << ' ' << utiles[j] << '=' << chaine[j];
    }
    std::cout << "\n";
    // The scene number is etage * kNombreArbres + arbre, so rows run from the top floor down and
    // each row lists its trees left to right.
    for (int etage = kNombreEtages - 1; etage >= 0; --etage) {
        std::cout << "    étage " << etage << " :";
        for (int arbre = 0; arbre < kNombreArbres; ++arbre) {
            std::cout << ' ' << scenes[static_cast<std::size_t>(etage * kNombreArbres + arbre)];
        }
        std::cout << "\n";
    }
}

// Only one or two decimal digits pass the first test, so std::stoi can neither throw nor overflow.
// The value must then lie in 1..kNombreNiveaux: "07" gives 7, while "", "-3", "1a" and "123" are
// refused. numero is written even when the range test then fails.
bool Fn_LitNumero(const std::string& texte, int& numero) {
    if (texte.empty() || texte.size() > 2 ||
        texte.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    numero = std::stoi(texte);
    return numero >= 1 && numero <= kNombreNiveaux;
}

// A level of a catalogue, as the command line names them.
struct NiveauLu {
    int numero = 0;
    std::string script;
};

// The level `niveau` of the catalogue `chemin`; nothing when the number is wrong,
// the file unreadable or the level missing, which is said on standard error with the
// exit code put in `sortie` (`sortieAbsent` for a missing level).
std::optional<NiveauLu> Fn_LitNiveau(const std::string& chemin, const std::string& niveau,
                                     int sortieAbsent, int& sortie) {
    NiveauLu lu;
    // The number is checked before the file is opened, so a malformed number is a usage error even
    // when the catalogue is missing too.
    if (!Fn_LitNumero(niveau, lu.numero)) {
        std::cerr << "zapelo-catalogue : niveau « " << niveau << " » : attendu un nombre de 1 à "
                  << kNombreNiveaux << "\n";
        sortie = kSortieUsage;
        return std::nullopt;
    }
    const auto catalogue = Fn_LitCatalogue(chemin);
    if (!catalogue.lisible) {
        sortie = Fn_ErreurFichier(chemin, "fichier absent ou illisible");
        return std::nullopt;
    }
    lu.script = Fn_ExtraitScript(catalogue.texte, lu.numero);
    // An empty script counts as a missing level. Its exit code is the caller's choice: resous
    // passes kSortieInvalide and indice passes kSortieUsage.
    if (lu.script.empty()) {
        std::cerr << "zapelo-catalogue : le niveau " << Fn_DeuxChiffres(lu.numero)
                  << " est absent de " << chemin << "\n";
        sortie = sortieAbsent;
        return std::nullopt;
    }
    return lu;
}

// Why a board written on the command line cannot be read for that cast.
std::string Fn_MotifPlateau(const ErreurPlateau& erreur, const std::string& scenes,
                            const std::string& distribution) {
    // scenes is the placement as typed. A negative scene quotes an empty character, since substr
    // at that index converted to size_t would throw std::out_of_range.
    const std::string scene = "scène " + std::to_string(erreur.scene) + " : « " +
                              (erreur.scene < 0 ? std::string() : scenes.substr(erreur.scene, 1)) +
                              " » ";
    switch (erreur.defaut) {
    case DefautPlateau::Longueur:
        return "attendu 12 caractères, un par scène de 0 à 11 : la lettre du personnage qui s'y "
               "tient, ou « . »";
    case DefautPlateau::Inconnu:
        return scene + "n'est pas un personnage de ce niveau (" + distribution + ")";
    case DefautPlateau::EnDouble:
        return scene + "est déjà sur une scène avant celle-ci";
    case DefautPlateau::HorsDuJeu:
        return scene + "est sur une scène qu'un niveau de " + std::to_string(distribution.size()) +
               " personnages n'utilise pas";
    case DefautPlateau::MauvaisEtage:
        return scene + "ne va pas à cette hauteur";
    case DefautPlateau::Aucun:
        break;
    }
    return {};
}

} // namespace

int Fn_CommandeValide(const std::string& chemin) {
    const auto lu = Fn_LitCatalogue(chemin);
    if (!lu.lisible) {
        return Fn_ErreurFichier(chemin, "fichier absent ou illisible");
    }
    // The lines the source reader dropped and the level checks' defects are reported together. The
    // checks' messages are Windows-1252 text, so they are converted to UTF-8 first. Any entry from
    // either list makes the exit code 1.
    auto defauts = lu.erreurs;
    for (const auto& defaut : Fn_DefautsCatalogue(lu.texte)) {
        defauts.push_back(Fn_Cp1252VersUtf8(defaut));
    }
    for (const auto& defaut : defauts) {
        std::cerr << chemin << " : " << defaut << "\n";
    }
    if (!defauts.empty()) {
        std::cerr << defauts.size() << " défaut(s) : catalogue refusé\n";
        return kSortieInvalide;
    }
    std::cout << chemin << " : " << kNombreNiveaux
              << " niveaux valides, chacun à une seule solution et sans ligne inutile\n";
    return kSortieReussie;
}

int Fn_CommandeResous(const std::string& chemin, const std::string& niveau) {
    int sortie = kSortieReussie;
    const auto lu = Fn_LitNiveau(chemin, niveau, kSortieInvalide, sortie);
    if (!lu) {
        return sortie;
    }
    const Probleme probleme = Fn_ProblemeDuScript(Fn_ScriptNiveau(lu->script));
    std::cout << "Niveau " << Fn_DeuxChiffres(lu->numero) << " : distribution "
              << Fn_Cp1252VersUtf8(probleme.distribution) << ", " << probleme.codes.size()
              << " ligne(s)\n";
    // resolution.nombre counts every solution, while resolution.solutions holds only those to
    // show. With 12 of 15 solutions kept, twelve placements are printed and then '... et 3
    // autre(s)'. The exit code is 0 however many solutions there are, zero included.
    const auto resolution = Fn_Resous(probleme, 0, kSolutionsMontrees);
    std::cout << resolution.nombre << " solution(s), " << resolution.noeuds
              << " personnages posés pendant la recherche\n";
    for (const auto& solution : resolution.solutions) {
        MontrePlacement(solution);
    }
    if (resolution.nombre > resolution.solutions.size()) {
        std::cout << "  ... et " << resolution.nombre - resolution.solutions.size()
                  << " autre(s)\n";
    }
    return kSortieReussie;
}

int Fn_CommandeIndice(const std::string& chemin, const std::string& niveau,
                      const std::string& placement) {
    int sortie = kSortieReussie;
    // A missing level is a usage error here (kSortieUsage), as the help text states for « indice
    // ».
    const auto lu = Fn_LitNiveau(chemin, niveau, kSortieUsage, sortie);
    if (!lu) {
        return sortie;
    }
    const ScriptNiveau script = Fn_ScriptNiveau(lu->script);
    const std::string distribution = Fn_Cp1252VersUtf8(script.distribution);
    // The placement is checked against this level's cast before any reasoning. A bad placement is
    // refused with the reason Fn_MotifPlateau writes and exit code 2.
    const ErreurPlateau erreur = Fn_DefautPlateau(script.distribution, placement);
    if (erreur.defaut != DefautPlateau::Aucun) {
        std::cerr << "zapelo-catalogue : placement « " << placement
                  << " » : " << Fn_MotifPlateau(erreur, placement, distribution) << "\n";
        return kSortieUsage;
    }
    // Every result except Aucun prints one line on standard output and exits with 0.
    const Indice indice =
        Fn_Indice(script, placement, Fn_SolutionRaisonnee(Fn_ProblemeDuScript(script)));
    switch (indice.genre) {
    case GenreIndice::Place: {
        std::cout << "place " << indice.personnage << ' ' << indice.scene;
        // The first line number follows a space and each later one a comma, giving 'place X S
        // L1,L2'.
        for (std::size_t i = 0; i < indice.lignes.size(); ++i) {
            std::cout << (i == 0 ? ' ' : ',') << indice.lignes[i];
        }
        std::cout << "\n";
        return kSortieReussie;
    }
    case GenreIndice::Deplace:
        std::cout << "deplace " << indice.personnage << "\n";
        return kSortieReussie;
    case GenreIndice::ToutPlace:
        std::cout << "tout-place\n";
        return kSortieReussie;
    case GenreIndice::Aucun:
        break;
    }
    // Only GenreIndice::Aucun reaches here, and it is reported as a level the step and pair
    // reasoning cannot solve.
    std::cerr << "zapelo-catalogue : le niveau " << Fn_DeuxChiffres(lu->numero)
              << " ne se résout pas par le raisonnement par étapes ou par paires : pas d'indice\n";
    return kSortieUsage;
}

int Fn_CommandeGrade(const std::string& chemin) {
    const auto lu = Fn_LitCatalogue(chemin);
    if (!lu.lisible) {
        return Fn_ErreurFichier(chemin, "fichier absent ou illisible");
    }
    std::vector<Probleme> problemes;
    // Levels are read by number from 1 to kNombreNiveaux and pushed in that order, because the
    // tables number their rows by position plus one.
    for (int numero = 1; numero <= kNombreNiveaux; ++numero) {
        problemes.push_back(
            Fn_ProblemeDuScript(Fn_ScriptNiveau(Fn_ExtraitScript(lu.texte, numero))));
    }
    const auto niveaux = Fn_NiveauxGrades(problemes);
    std::cout << Fn_TableGrades(niveaux) << "\n"
              << Fn_TableGroupes(niveaux) << "\n"
              << Fn_TableApparitions(niveaux);
    return kSortieReussie;
}

int Fn_CommandeDecrypte(const std::string& chemin) {
    // The file is tested first so that a missing file and a wrong key get different messages.
    if (!Fn_FichierExiste(chemin) || Fn_EstDossier(chemin)) {
        return Fn_ErreurFichier(chemin, "fichier absent");
    }
    // Only a scrambled file is accepted here. An empty plain text is taken as unreadable or made
    // with another key, and there is no fallback to a plain source as in Fn_LitCatalogue.
    const std::string clair = Fn_LitFichierCode(chemin, kGenreCatalogue);
    if (clair.empty()) {
        return Fn_ErreurFichier(chemin, "illisible, ou brouillé avec une autre clé");
    }
    // Fn_TexteSource turns the Windows-1252, CR LF text back into UTF-8 with LF ends.
    std::cout << Fn_TexteSource(clair);
    return kSortieReussie;
}

int Fn_CommandeBilans(const std::string& dossier) {
    // The current time is read once here and passed to Fn_EcritBilans along with the tool's name.
    return Fn_EcritBilans(dossier, HorlogeSysteme().maintenant(), "zapelo-catalogue");
}
