// A game on the board without its window: the player's progress, the level's
// script and the state of the board. It starts a level from the player's record,
// checks the sheet, applies the score rule, moves on to the next level, saves,
// and says what a sheet line shows, sounds like and is called. The board window
// draws what it holds, plays the sounds it names and forwards the pupil's clicks.
#pragma once

#include "catalogue.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "jugement.hpp"
#include "modele_plateau.hpp"
#include "progression.hpp"
#include "script_niveau.hpp"

#include <string>
#include <vector>

// One line of a check as the board shows it: the line's mark appears, then its
// sound is played to its end.
struct Annonce {
    int ligne = 0; // 1..11
    Marque marque = Marque::Aucune;
    std::string son;
};

// A check: every line of the sheet announced in order, then its outcome.
struct Verification {
    std::vector<Annonce> annonces;
    bool reussie = false;     // every line holds: the level is passed
    bool partieFinie = false; // the last level has just been passed
    ResultatEcriture sauvegarde;
    std::string son; // the outcome's sound, started without waiting
};

// One sound of a spoken line: a native path, and whether the line waits for its end.
struct SonLigne {
    std::string chemin;
    bool jusquAuBout = false;
};

class Partie {
public:
    // The resource folder and the reports folder, each with its final separator,
    // and the Windows-1252 file name of the player's record. Reads the label file once.
    Partie(std::string dossierRessources, const std::string& dossierBilans,
           const std::string& fichier);

    // Reads the record afresh (a missing record gives level 0, the name and score
    // staying as they were), takes the level's script out of the catalogue and sets
    // the board up: the scenes in play free, the cast in the row, no mark.
    void commenceNiveau();

    // The check: every line judged on the placement and marked on the board, the
    // score rule, the next level and the end of the game, then the save; a passed
    // level locks every scene.
    Verification verifie();
    // The false lines of the last check.
    int nbErreurs() const { return m_nbErreurs; }
    // The last level is passed: the roll's end opens the results.
    bool partieFinie() const { return m_progression.courant == kNiveauTermine; }
    static constexpr int nombreNiveaux() { return kNombreNiveaux; }

    // ---- the sheet
    const ScriptNiveau& script() const { return m_script; }
    // The symbol group of line 1..11, as drawn; empty when the sheet has no such line.
    const std::string& groupe(int ligne) const { return m_script.ligne(ligne).groupe; }
    // The spoken symbols of a line, in order; the last one in its end-of-line form
    // when the resource folder has it, and not waited for.
    std::vector<SonLigne> sonsLigne(int ligne) const;
    // The line's symbols named in words from the label file, each after a space.
    std::string bulle(int ligne) const;
    // The help text of the first levels, "|" made into line breaks.
    std::string aide() const;
    bool aideVisible() const;

    const Progression& progression() const { return m_progression; }
    ModelePlateau& modele() { return m_modele; }
    const ModelePlateau& modele() const { return m_modele; }
    const std::string& cheminFiche() const { return m_cheminFiche; }
    // The native path of a resource from its Windows-1252 name.
    std::string cheminRessource(const std::string& nom) const;

private:
    std::vector<Annonce> annonce(const Verdicts& verdicts);

    std::string m_dossierRessources;
    std::string m_cheminFiche;
    std::string m_etiquettes;
    ScriptNiveau m_script;
    Progression m_progression;
    ModelePlateau m_modele;
    int m_nbErreurs = 0;
};
