// A class's progress, read from the reports folder without changing it.
#pragma once

#include "liste_fiches.hpp"
#include "moment.hpp"

#include <chrono>
#include <string>
#include <vector>

// A read that has not ended this long after the last one that did is given up on:
// the share it lies on hangs.
inline constexpr std::chrono::seconds kDelaiLectures{10};

struct Bilans {
    // Why the folder could not be listed (the system's words), a missing one included:
    // the table is then not made, rather than an empty class that passes for one
    // without pupils. Empty when it was.
    std::string dossierIllisible;
    // UTF-8 with its byte-order mark (a spreadsheet then reads the accents without
    // being told): kEnteteBilans then one line per player record, sorted by name: the
    // record's name, level and score, then from the pupil's journal the figures of the
    // teacher's window: the last day played (ISO), the minutes and the failed checks on
    // the level in play, the levels passed in the last seven days, "bloqué",
    // "en pause", "en jeu", "inactif" or nothing, and the hints taken on the level in
    // play. Names and values are shown with their control characters escaped (\xHH),
    // and a cell that a spreadsheet would take for a formula starts with a quote.
    std::string csv;
    // For the teacher (UTF-8): each record left out (unreadable, or still awaited) and
    // why, and each level or score that the game does not read as it is written.
    std::vector<std::string> remarques;
    // A record was left out, or part of a journal: a file of another account than its
    // record's in a folder shared by accounts, events dated after the reading.
    bool fichesLaissees = false;
    bool lecturesEnCours = false; // a read still hangs, on a thread no one waits for
};

// The headings a teacher reads, in the order of the columns since the first version;
// the hints came last.
inline constexpr const char* kEnteteBilans =
    "\xC3\x89l\xC3\xA8ve;Niveau;Score;Dernier jeu;Minutes sur le niveau;"
    "V\xC3\xA9rifications fausses sur le niveau;Niveaux r\xC3\xA9ussis en 7 jours;"
    "\xC3\x89tat;Indices sur le niveau";
inline constexpr const char* kMarqueUtf8 = "\xEF\xBB\xBF";

// Files that are not records of ours (a foreign file, one without a name) are left
// out silently. Level 89 means all levels done. `maintenant`: when the table is made,
// for the figures of time. A journal that cannot be read counts as empty; one whose
// read hangs is named like a record.
Bilans Fn_Bilans(const std::string& dossier, const Moment& maintenant,
                 std::chrono::milliseconds delai, const LectureFiche& lecture);
Bilans Fn_Bilans(const std::string& dossier, const Moment& maintenant);

// Writes the CSV on standard output and the remarks, each after `programme` and
// " : ", on standard error; gives the exit code: 0, kSortieFichier when the folder is
// missing or cannot be listed, or kSortieFichesLaissees when a record was left out. When a read
// still hangs, ends the program there and then with that code, after writing everything: a thread
// stuck in a read never keeps it alive.
int Fn_EcritBilans(const std::string& dossier, const Moment& maintenant,
                   const std::string& programme);
