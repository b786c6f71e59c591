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

// The stem of the record's file name (Windows-1252), without ".txt".
std::string Fn_NomFichier(const std::string& nom);

// The record of a player just added: name as typed, score 0, level 1.
std::string Fn_TexteNouveauJoueur(const std::string& nom);

// The record rewritten after a check.
std::string Fn_TexteSauvegarde(const std::string& nom, int courant, std::int32_t score);

// The number a value begins with (sign, digits, decimals), rounded half to even;
// 0 for an empty or non-numeric value. Clamped to the range of the target.
std::int16_t Fn_Entier16(const std::string& valeur);
std::int32_t Fn_Entier32(const std::string& valeur);
