// A reports folder of a class of any size for the benchmarks: records of players
// whose names differ by accents and case, each with a score above zero, written
// as the game writes them but without syncing each one to the disk.
#pragma once

#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fiche_joueur.hpp"
#include "fichiers.hpp"

#include <filesystem>
#include <fstream>
#include <string>

// Writes `nombre` records into `dossier`, making the folder first; with `nombre` at zero or below
// the folder is made but left empty.
inline void EcritFichesDeBanc(const std::string& dossier, int nombre) {
    // Adjacent literals are joined, and each split after a hex escape keeps the next letter from
    // being read as more hex digits of that escape.
    static const char* const kPrenoms[] = {"\xC9lodie",
                                           "elodie",
                                           "L\xE9"
                                           "a",
                                           "LEA",
                                           "No\xE9",
                                           "noe",
                                           "Zo\xE9",
                                           "zoe",
                                           "Ana\xEF"
                                           "s",
                                           "anais",
                                           "C\xE9line",
                                           "Celine",
                                           "Ma\xEB"
                                           "l",
                                           "mael",
                                           "\xC9mile",
                                           "Emile",
                                           "J\xE9r\xE9mie",
                                           "jeremie",
                                           "Oc\xE9"
                                           "ane",
                                           "oceane",
                                           "In\xE8s",
                                           "ines",
                                           "Ga\xEB"
                                           "l",
                                           "gael"};
    // With 24 names, record 50 gets the third name and the suffix " 2" (50 % 24 = 2, 50 / 24 = 2),
    // so every name stays distinct.
    constexpr int kNombrePrenoms = sizeof kPrenoms / sizeof kPrenoms[0];
    std::filesystem::create_directories(dossier);
    for (int i = 0; i < nombre; ++i) {
        const std::string nom =
            std::string(kPrenoms[i % kNombrePrenoms]) + " " + std::to_string(i / kNombrePrenoms);
        // The record index at the end makes each file name unique, whatever Fn_NomFichier gives
        // for two names.
        const std::string fichier = Fn_NomFichier(nom) + "_" + std::to_string(i) + ".txt";
        // The level cycles through 1 to 88: record 87 is on level 88, record 88 back on level 1.
        const int courant = 1 + i % 88;
        // The score is in 1 to 9000 and never zero; record 1 gets 1 + 7919 = 7920.
        const int score = 1 + (i * 7919) % 9000;
        // The temporary stream writes the encrypted text and a CRLF, then closes at the end of the
        // statement.
        std::ofstream(Fn_CheminFichier(dossier, fichier), std::ios::binary)
            << Fn_Crypte(Fn_TexteSauvegarde(nom, courant, score), Fn_CleDonnees()) << "\r\n";
    }
}
