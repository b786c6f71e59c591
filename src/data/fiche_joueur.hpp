// The player record: its three keys, its two writers, the reading of its
// numbers, and the file name made from the player's name.
#pragma once

#include <cstdint>
#include <string>

inline constexpr const char* kCleNom = "[nom]";
inline constexpr const char* kCleCourant = "[courant]";
inline constexpr const char* kCleScore = "[score]";
inline constexpr const char* kExtensionFiche = ".txt";
inline constexpr int kNiveauTermine = 89;
inline constexpr std::size_t kLongueurNomMax = 29;

// What keeps a name typed for a new player from being one.
enum class DefautNom {
    Aucun,
    Vide,
    // A character below code 32, code 127, one of the C1 controls that Windows-1252
    // can hold (0x81, 0x8D, 0x8F, 0x90, 0x9D), or the soft hyphen (0xAD): a line break
    // in a name would let it write keys of its own into the record, a NUL would cut
    // the file's name, a control shown on a terminal steers it, and a soft hyphen,
    // which shows nothing, makes a second "Bob" beside the first.
    SigneInvisible,
    // "[" or "]": the record's keys are found anywhere in its text, a name's too.
    Crochet,
    // The record's file name would be longer than its folder allows a save to write
    // (found with the folder: Fn_DefautNouveauNom).
    FichierTropLong,
};

// The name as typed without the spaces around it (no-break spaces included):
// "Léa " and "Léa" are one pupil.
std::string Fn_NomSansBlancs(const std::string& saisie);

// A sign that shows nothing (Windows-1252): the controls, the five bytes that
// Windows-1252 leaves undefined (they hold the C1 controls of the same codes, which a
// terminal obeys as it does the others), and the soft hyphen, the one format sign
// Windows-1252 holds.
bool Fn_EstSigneInvisible(char c);

// The name as a reader sees it (Windows-1252): without the signs that show nothing
// (the controls, the soft hyphen), a no-break space read as a space. Two names alike
// this way are one name to the eye.
std::string Fn_NomVu(const std::string& nom);

// The first fault of a name already stripped of its surrounding spaces.
DefautNom Fn_DefautNom(const std::string& nom);

// Whether a file of the reports folder is taken for a record: a name ending in
// ".txt" in any case, not hidden (not starting with a dot).
bool Fn_EstNomDeFiche(const std::string& nom);

// A pupil's journal lies beside the record, named after it: "lea.txt.journal", or,
// when that name holds something the game may not write into, the one aside,
// "lea.txt.bis.journal". Neither ends in ".txt": the roster never takes them for a
// record.
inline constexpr const char* kExtensionJournal = ".journal";
enum class PlaceJournal { Principale, ACote };
std::string Fn_NomJournal(const std::string& fichierFiche, PlaceJournal place);
// Whether a file name is one of Fn_NomJournal's, the record's and the place's found
// in `place`.
bool Fn_EstNomDeJournal(const std::string& nom, std::string* fichierFiche = nullptr,
                        PlaceJournal* place = nullptr);

// The stem of the record's file name (Windows-1252), without ".txt".
std::string Fn_NomFichier(const std::string& nom);

// What tells two names apart once case, accents, spaces and punctuation are set
// aside: Fn_NomFichier's stem with its letters and digits alone ("Prénom élève " and
// "prenom-eleve" give "prenomeleve").
std::string Fn_NomReplie(const std::string& nom);

// The record of a player just added: name as typed, score 0, level 1.
std::string Fn_TexteNouveauJoueur(const std::string& nom);

// The record rewritten after a check.
std::string Fn_TexteSauvegarde(const std::string& nom, int courant, std::int32_t score);

// The number a value begins with (sign, digits, decimals), rounded half to even;
// 0 for an empty or non-numeric value. Clamped to the range of the target.
std::int16_t Fn_Entier16(const std::string& valeur);
std::int32_t Fn_Entier32(const std::string& valeur);
