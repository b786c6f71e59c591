// A game on the board without its window: the player's progress, the level's
// script and the state of the board. It starts a level from the player's record,
// checks the sheet, gives hints, applies the score rule, moves on to the next
// level, saves, keeps the pupil's journal, and says what a sheet line shows, sounds
// like and is called. The board window
// draws what it holds, plays the sounds it names and forwards the pupil's clicks.
#pragma once

#include "catalogue.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "horloge.hpp"
#include "indice.hpp"
#include "journal.hpp"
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

// A hint asked for: what the board marks (the model holds it too), what is heard,
// in order, and whether it was paid for, with the save of its cost.
struct DemandeIndice {
    Indice indice;
    std::vector<SonLigne> sons;
    bool payee = false;
    ResultatEcriture sauvegarde;
};

class Partie {
public:
    // The resource folder and the reports folder, each with its final separator,
    // and the Windows-1252 file name of the player's record; the journal's events
    // are dated by `horloge`. Reads the label file once.
    Partie(std::string dossierRessources, const std::string& dossierBilans,
           const std::string& fichier, const Horloge& horloge);

    // Reads the record afresh (a missing record gives level 0, the name and score
    // staying as they were), takes the level's script out of the catalogue and sets
    // the board up: the scenes in play free, the cast in the row, no mark. A level of
    // the game is written in the journal as started, its time going on from the
    // seconds the journal already gives it.
    void commenceNiveau();
    // The board is closed: a level started and not passed is written as left.
    void quitte();

    // The check: every line judged on the placement and marked on the board, the
    // score rule, the next level and the end of the game, then the save and the
    // journal's line; a passed level locks every scene.
    Verification verifie();
    // The false lines of the last check.
    int nbErreurs() const { return m_nbErreurs; }
    // The last level is passed: the roll's end opens the results.
    bool partieFinie() const { return m_progression.courant == kNiveauTermine; }
    static constexpr int nombreNiveaux() { return kNombreNiveaux; }

    // ---- the hint
    // A level is in play and the pupil's reasoning reaches its solution.
    bool indicePossible() const;
    // What a hint costs at this level: as much as one false line.
    std::int64_t coutIndice() const;
    // A hint on the board as it stands, marked on the board until a character is
    // placed or taken back, and paid for at once: the score falls and the record is
    // saved, and written in the journal. Asked again while its marks are up, it is
    // heard again and not paid twice. Nothing is given and nothing paid when no hint
    // is possible.
    DemandeIndice demandeIndice();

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
    std::vector<SonLigne> sonsIndice(const Indice& indice) const;
    // A letter said as the last word of a sentence, not waited for.
    SonLigne sonFinal(char lettre) const;
    // Writes the event of the level in play, dated now, with its seconds so far.
    void note(GenreEvenement genre, int fausses = 0);

    std::string m_dossierRessources;
    std::string m_cheminFiche;
    std::string m_etiquettes;
    ScriptNiveau m_script;
    std::string m_solution; // what the reasoning reaches: the hint's reference
    Progression m_progression;
    ModelePlateau m_modele;
    int m_nbErreurs = 0;

    const Horloge& m_horloge;
    Journal m_journal;
    // The level started and not yet passed or left (0 for none), since when it has
    // been on the board, and the seconds that earlier sessions spent on it.
    int m_niveauEnJeu = 0;
    Moment m_debut;
    std::int64_t m_secondesAvant = 0;
};
