// A game on the board without its window: the player's progress, the level's
// script and the state of the board. It starts a level from the player's record,
// checks the sheet, gives hints, applies the score rule, moves on to the next
// level, saves, keeps the pupil's journal, and says what a sheet line shows, sounds
// like and is called. The board window
// draws what it holds, plays the sounds it names and forwards the pupil's clicks.
#pragma once

#include "catalogue.hpp"
#include "dossier_classe.hpp"
#include "effet.hpp"
#include "fiche_joueur.hpp"
#include "horloge.hpp"
#include "indice.hpp"
#include "journal.hpp"
#include "jugement.hpp"
#include "modele_plateau.hpp"
#include "progression.hpp"
#include "script_niveau.hpp"

#include <string>
#include <vector>

// A check: what the board shows, in order (each line's mark followed by its sound
// played to its end, then the outcome: on a pass the board locked, the score's roll
// and the outcome's sound, on a pass Suite offered), and the outcome.
struct Verification {
    std::vector<Effet> effets;
    bool reussie = false;     // every line holds: the level is passed
    bool partieFinie = false; // the last level has just been passed
};

// What became of the saves the session handed to the folder, read by the board.
struct ReleveEnvois {
    std::vector<ResultatEcriture> echecs; // saves that failed since the last reading
    bool lent = false;                    // one has been on its way longer than kDelaiDossier
    bool enRoute = false;                 // one is still on its way
};

// A hint asked for: what the board marks (the model holds it too); what the board
// shows and plays, in order (the marks and the cost's roll when paid, then what is
// heard); whether it was paid for (its save follows with the others').
struct DemandeIndice {
    Indice indice;
    std::vector<Effet> effets;
    bool payee = false;
};

class Partie {
public:
    // The resource folder and the reports folder, each with its final separator,
    // and the Windows-1252 file name of the player's record; the journal's events
    // are dated by `horloge`; the record and the journal are read and written through
    // `dossier`, which never holds the session. Reads the label file and the class's
    // settings once.
    Partie(std::string dossierRessources, const std::string& dossierBilans,
           const std::string& fichier, const Horloge& horloge, DossierClasse& dossier);

    // Reads the record afresh (a missing record gives level 0, the name and score
    // staying as they were), takes the level's script out of the catalogue and sets
    // the board up: the scenes in play free, the cast in the row, no mark. A level of
    // the game is written in the journal as started, its time going on from the
    // seconds the journal already gives it.
    void commenceNiveau();
    // The board is closed: a level started and not passed is written as left.
    void quitte();
    // Asked now and then while the board is open: a level left kPauseSansGeste
    // without a gesture is written in the journal as paused, its time stopped; the
    // next gesture writes it as taken up again.
    void veille();
    // How long until veille() may find the level in play left: what remains of
    // kPauseSansGeste since the last gesture (a second at least); kPauseSansGeste when
    // no level is in play or it is paused already.
    std::chrono::milliseconds delaiAvantVeille() const;

    // The check: every line judged on the placement and marked on the board, the
    // score rule, the next level and the end of the game, then the save and the
    // journal's line handed to the folder; a passed level locks every scene.
    Verification verifie();
    // The false lines of the last check.
    int nbErreurs() const { return m_nbErreurs; }
    // The last level is passed: the roll's end opens the results.
    bool partieFinie() const { return m_progression.courant.termine(); }
    static constexpr int nombreNiveaux() { return kNombreNiveaux; }

    // The saves handed to the folder since the last reading, each failure told once.
    ReleveEnvois releveEnvois();
    // The saves not yet told by releveEnvois(), landed or not: a board closed before
    // they landed leaves them to whoever follows them then.
    std::vector<Envoi> envoisNonReleves() const;

    // ---- the hint
    // A level is in play, the pupil's reasoning reaches its solution, and the class's
    // settings allow hints.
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
    // The spoken symbols of a line, in order, each waited for but the last one, in
    // its end-of-line form when the resource folder has it.
    std::vector<Effet> ecoute(int ligne) const;
    // The line's symbols named in words from the label file, each after a space.
    std::string bulle(int ligne) const;
    // A character's name from the label file ("le renard"); empty when it has none.
    std::string nomPersonnage(char lettre) const;
    // The help text of the first levels, "|" made into line breaks.
    std::string aide() const;
    bool aideVisible() const;

    const Progression& progression() const { return m_progression; }
    // The board as it stands: the session is its one writer, the window reads it.
    const ModelePlateau& modele() const { return m_modele; }

    // ---- placing, as the pupil's gestures ask it of the board
    void choisit(int k) {
        geste();
        m_modele.choisit(k);
    }
    void allumeCibles() { m_modele.allumeCibles(); }
    void eteintCibles() { m_modele.eteintCibles(); }
    // A press on scene s: the character picked put down there, or the one there taken back.
    ClicScene presseScene(int s) {
        geste();
        return m_modele.clicScene(s);
    }
    void arreteClignotementChoix() { m_modele.arreteClignotementChoix(); }
    // One step of the blink of the pick, of the false marks and of a hint's character.
    void clignote() { m_modele.clignote(); }
    // No scene takes a character: before the first level and once the game is over.
    void verrouille() { m_modele.verrouille(); }
    void effaceMarques() { m_modele.effaceMarques(); }
    const std::string& cheminFiche() const { return m_cheminFiche; }
    // The native path of a resource from its Windows-1252 name.
    std::string cheminRessource(const std::string& nom) const;

private:
    std::vector<Effet> annonce(const Verdicts& verdicts);
    std::vector<Effet> sonsIndice(const Indice& indice) const;
    void sauve();
    Effet son(const std::string& nom, bool jusquAuBout) const;
    // A letter said as the last word of a sentence, not waited for.
    Effet sonFinal(char lettre) const;
    // The pupil acts on the level in play: the time since their last gesture counts,
    // kPauseSansGeste at most; after a pause, the level is written as taken up again.
    void geste();
    // Counts the time from the last gesture to `maintenant`, kPauseSansGeste at most.
    void compte(const Moment& maintenant);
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
    DossierClasse& m_dossier;
    // The saves on their way, each with the moment it was handed over.
    std::vector<std::pair<Envoi, Moment>> m_envois;
    Journal m_journal;
    // The class's setting "indices", read when the board opens.
    bool m_indicesPermis;
    // The level started and not yet passed or left (0 for none), the seconds that
    // earlier sessions spent on it, and those this one spent playing it: up to the
    // last gesture, and whether a pause was written since.
    int m_niveauEnJeu = 0;
    std::int64_t m_secondesAvant = 0;
    std::int64_t m_secondesJouees = 0;
    Moment m_dernierGeste;
    bool m_enPause = false;
};
