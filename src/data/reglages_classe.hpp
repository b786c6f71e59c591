// A class's own settings: a small file beside its records, which the teacher writes
// with zapelo-classe and nothing puts inside a record.
#pragma once

#include "reglages.hpp"

#include <string>
#include <vector>

// Its name in the class's folder: not a record's (".txt") nor a journal's.
inline constexpr const char* kFichierReglagesClasse = "classe.conf";

// Whether the pupils may take hints: "oui" (as designed) or "non"; the game session
// reads it when a board opens.
inline constexpr const char* kReglageIndices = "indices";
// Who may delete a record from the roster: "eleves" (as designed, F8) or "enseignant"
// (the roster refuses F8; the teacher's tools delete).
inline constexpr const char* kReglageEffacement = "effacement";
// How the texts a child reads are shown (style_texte.hpp): "normale" or "grande",
// "normal" or "large" (letters and words spaced), "non" or "oui" (capitals only).
inline constexpr const char* kReglageTaille = "taille";
inline constexpr const char* kReglageEspacement = "espacement";
inline constexpr const char* kReglageMajuscules = "majuscules";

// A setting of the class and its value as designed.
struct ReglageConnu {
    const char* cle;
    const char* defaut;
};
// Every setting of the class, in the order zapelo-classe lists them.
std::vector<ReglageConnu> Fn_ReglagesClasseConnus();

// The class's settings in the folder `dossier` (ending with its separator), trusted
// only when written by the folder's owner or the administrator: in a folder every
// pupil writes, a pupil's own file would otherwise set the class's rules.
Reglages Fn_ReglagesClasse(const std::string& dossier);

// What keeps "cle=valeur" from being one of the class's settings (French, UTF-8, for
// the teacher); empty when it is one.
std::string Fn_DefautReglageClasse(const std::string& cle, const std::string& valeur);

// The class's settings with `cle` set to `valeur` (already checked), written whole in
// place of the file; empty when done, else the system's reason.
std::string Fn_EcritReglageClasse(const std::string& dossier, const std::string& cle,
                                  const std::string& valeur);
