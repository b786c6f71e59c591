// The words the teacher reads in the picture of the class and in the progress
// table (Windows-1252): a day of play, a time on a level, a level, a pupil's state,
// and the rules of the picture said in full from the thresholds themselves.
#pragma once

#include "ligne_classe.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// "aujourd'hui", "hier", "lun. 09/03" within the week, "09/03" within the year,
// "09/03/2025" before; "jamais" for no day.
std::string Fn_LibelleJour(const std::optional<Moment>& jour, const Moment& maintenant);
// "jeudi 12 mars 2026 à 09:00".
std::string Fn_LibelleMoment(const Moment& moment);
// "09:00".
std::string Fn_LibelleHeure(const Moment& moment);
// "2026-03-12", the local day as a file name or a spreadsheet's cell has it.
std::string Fn_JourIso(const std::optional<Moment>& moment);
// "0 min", "23 min", "1 h 05".
std::string Fn_LibelleDuree(std::int64_t secondes);
// "37", "fini" for a finished game, or the text written when the game does not read
// it as a level of the game.
std::string Fn_LibelleNiveau(const LigneClasse& ligne);
// "bloqué", "en pause", "en jeu", "inactif", or nothing.
std::string Fn_LibelleEtat(const LigneClasse& ligne);
// "30 élèves · 1 bloqué · 4 inactifs": the class counted, each word agreeing with
// its number.
std::string Fn_LibelleEffectifs(int eleves, int bloques, int inactifs);
// What "bloqué" and "inactif" mean, and what the time counts.
std::string Fn_LibelleRegles();

// The names (Windows-1252) of records, given with their files, as the teacher's views
// show them: a name that reads like another's (Fn_NomVu) gets its record's file after
// it, its invisible signs written out, "Bob (bob\xAD.txt)": a classmate's second
// "Bob" never passes for the first.
std::vector<std::string>
Fn_NomsDistincts(const std::vector<std::pair<std::string, std::string>>& nomsEtFichiers);

// The text (Windows-1252) with each sign that shows nothing (Fn_EstSigneInvisible)
// written out as \xHH: an escape sequence rewriting a terminal's lines, a CR or a NUL
// splitting a spreadsheet's row, a soft hyphen, stay visible as what they are.
std::string Fn_TexteVisible(const std::string& texte);
