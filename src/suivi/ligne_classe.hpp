// One pupil as the teacher's picture of the class shows them, from their record and
// their journal: the level, the score, the last day played, the time, the failed
// checks and the hints on the level in play, the levels passed in the last seven days, and whether
// they look stuck or idle. And the orders the rows can be sorted in.
#pragma once

#include "journal.hpp"
#include "niveau.hpp"
#include "regle_blocage.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LigneClasse {
    std::string nom;     // as the record holds it (Windows-1252)
    std::string fichier; // the record's file name (Windows-1252)
    // The level as the game reads it, and the text written.
    Niveau niveau;
    std::string niveauEcrit;
    std::int32_t score = 0;
    std::string scoreEcrit;
    // The last moment of play: the journal's last event, else the record's last save
    // when it was saved after a check.
    std::optional<Moment> dernierJeu;
    // On the level in play, the session going on counted, the breaks left out.
    std::int64_t secondesNiveau = 0;
    int echecsNiveau = 0;   // failed checks on the level in play
    int indicesNiveau = 0;  // hints taken on the level in play
    int niveauxSemaine = 0; // levels passed in the last seven days
    bool enJeu = false;     // the board is open on the level now
    bool enPause = false;   // open, but left without a gesture: its time stopped
    Blocage blocage = Blocage::Aucun;
    bool inactif = false; // nothing played for kDureeInactivite, or never
};

// The row of the record `fichier` whose plain text is `texteFiche`, with its journal's
// events in time order, seen `maintenant`. `sauvegarde`: when the record was last
// written, for a pupil whose journal says nothing (a class that played before
// journals were kept).
LigneClasse Fn_LigneClasse(const std::string& fichier, const std::string& texteFiche,
                           const std::vector<Evenement>& evenements,
                           std::optional<std::chrono::system_clock::time_point> sauvegarde,
                           const Moment& maintenant);

enum class Tri {
    Nom,
    Niveau,        // the furthest behind first
    DernierJeu,    // the longest without playing first, those who never played at the top
    BloquesDAbord, // the stuck ones first, the longest on their level at the top
};

// Sorts the rows; rows equal by the order's figure stay in the order of names.
void Trie(std::vector<LigneClasse>& lignes, Tri tri);
