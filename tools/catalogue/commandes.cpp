// The sub-commands of zapelo-catalogue.
#include "commandes.hpp"

#include "bilans.hpp"
#include "fichiers.hpp"
#include "lecture.hpp"
#include "table_grades.hpp"

#include "catalogue.hpp"
#include "controle_niveaux.hpp"
#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "regles_plateau.hpp"
#include "solveur.hpp"
#include "texte_balise.hpp"

#include <array>
#include <cstdio>
#include <iostream>

namespace {

// Shown solutions at most, when a level has many.
constexpr std::size_t kSolutionsMontrees = 12;

int Fn_ErreurFichier(const std::string& chemin, const std::string& raison) {
    std::cerr << "zapelo-catalogue : " << chemin << " : " << raison << "\n";
    return kSortieFichier;
}

// The placement on the board, treetops first: a letter per scene, '#' for a scene
// this cast size does not use.
void MontrePlacement(const std::string& chaine) {
    const int taille = static_cast<int>(chaine.size());
    const auto utiles = Fn_ScenesUtiles(taille);
    std::array<char, kNombreScenes> scenes{};
    scenes.fill('#');
    for (std::size_t j = 0; j < utiles.size() && j < chaine.size(); ++j) {
        scenes[static_cast<std::size_t>(utiles[j])] = chaine[j];
    }
    std::cout << "  " << chaine << "  scènes :";
    for (std::size_t j = 0; j < utiles.size() && j < chaine.size(); ++j) {
        std::cout << ' ' << utiles[j] << '=' << chaine[j];
    }
    std::cout << "\n";
    for (int etage = kNombreEtages - 1; etage >= 0; --etage) {
        std::cout << "    étage " << etage << " :";
        for (int arbre = 0; arbre < kNombreArbres; ++arbre) {
            std::cout << ' ' << scenes[static_cast<std::size_t>(etage * kNombreArbres + arbre)];
        }
        std::cout << "\n";
    }
}

bool Fn_LitNumero(const std::string& texte, int& numero) {
    if (texte.empty() || texte.size() > 2 ||
        texte.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    numero = std::stoi(texte);
    return numero >= 1 && numero <= kNombreNiveaux;
}

} // namespace

int Fn_CommandeValide(const std::string& chemin) {
    const auto lu = Fn_LitCatalogue(chemin);
    if (!lu.lisible) {
        return Fn_ErreurFichier(chemin, "fichier absent ou illisible");
    }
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
    int numero = 0;
    if (!Fn_LitNumero(niveau, numero)) {
        std::cerr << "zapelo-catalogue : niveau « " << niveau << " » : attendu un nombre de 1 à "
                  << kNombreNiveaux << "\n";
        return kSortieUsage;
    }
    const auto lu = Fn_LitCatalogue(chemin);
    if (!lu.lisible) {
        return Fn_ErreurFichier(chemin, "fichier absent ou illisible");
    }
    const std::string script = Fn_ExtraitScript(lu.texte, numero);
    if (script.empty()) {
        std::cerr << "zapelo-catalogue : le niveau " << Fn_DeuxChiffres(numero) << " est absent de "
                  << chemin << "\n";
        return kSortieInvalide;
    }
    const Probleme probleme = Fn_ProblemeDuScript(Fn_ScriptNiveau(script));
    std::cout << "Niveau " << Fn_DeuxChiffres(numero) << " : distribution "
              << Fn_Cp1252VersUtf8(probleme.distribution) << ", " << probleme.codes.size()
              << " ligne(s)\n";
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

int Fn_CommandeGrade(const std::string& chemin) {
    const auto lu = Fn_LitCatalogue(chemin);
    if (!lu.lisible) {
        return Fn_ErreurFichier(chemin, "fichier absent ou illisible");
    }
    std::vector<Probleme> problemes;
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

int Fn_CommandeCrypte(const std::string& source, const std::string& sortie) {
    const auto lu = Fn_LitSource(source);
    if (!lu.lisible) {
        return Fn_ErreurFichier(source, "fichier absent ou illisible");
    }
    for (const auto& erreur : lu.erreurs) {
        std::cerr << source << " : " << erreur << "\n";
    }
    if (!lu.erreurs.empty()) {
        return kSortieInvalide;
    }
    const auto ecriture = EcritFichierCode(sortie, lu.texte);
    if (!ecriture.reussi) {
        return Fn_ErreurFichier(sortie, "écriture impossible (" + ecriture.raison + ")");
    }
    return kSortieReussie;
}

int Fn_CommandeDecrypte(const std::string& chemin) {
    if (!Fn_FichierExiste(chemin) || Fn_EstDossier(chemin)) {
        return Fn_ErreurFichier(chemin, "fichier absent");
    }
    const std::string clair = Fn_LitFichierCode(chemin, kGenreCatalogue);
    if (clair.empty()) {
        return Fn_ErreurFichier(chemin, "illisible, ou brouillé avec une autre clé");
    }
    std::cout << Fn_TexteSource(clair);
    return kSortieReussie;
}

int Fn_CommandeBilans(const std::string& dossier) {
    if (!Fn_EstDossier(dossier)) {
        return Fn_ErreurFichier(dossier, "dossier absent");
    }
    return Fn_EcritBilans(dossier, "zapelo-catalogue");
}
