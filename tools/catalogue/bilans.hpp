// A class's progress, read from the reports folder without changing it.
#pragma once

#include "liste_fiches.hpp"

#include <chrono>
#include <string>
#include <vector>

// A read that has not ended this long after the last one that did is given up on:
// the share it lies on hangs.
inline constexpr std::chrono::seconds kDelaiLectures{10};

struct Bilans {
    // "nom;niveau;score" then one line per player record (UTF-8), sorted by name.
    // Names and values are shown with their control characters escaped (\xHH), and a
    // cell that a spreadsheet would take for a formula starts with a quote.
    std::string csv;
    // For the teacher (UTF-8): each record left out (unreadable, or still awaited) and
    // why, and each level or score that the game does not read as it is written.
    std::vector<std::string> remarques;
    bool fichesLaissees = false;  // a record was left out
    bool lecturesEnCours = false; // a read still hangs, on a thread no one waits for
};

// Files that are not records of ours (a foreign file, one without a name) are left
// out silently. Level 89 means all levels done.
Bilans Fn_Bilans(const std::string& dossier, std::chrono::milliseconds delai,
                 const LectureFiche& lecture);
Bilans Fn_Bilans(const std::string& dossier);

// Writes the CSV on standard output and the remarks, each after `programme` and
// " : ", on standard error; gives the exit code: 0, or kSortieFichesLaissees when a
// record was left out. When a read still hangs, ends the program there and then
// with that code, after writing everything: a thread stuck in a read never keeps it
// alive.
int Fn_EcritBilans(const std::string& dossier, const std::string& programme);
