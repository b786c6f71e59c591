// One file of the reports folder as it was read: what the roster lists, the ranking
// ranks and the tools report.
#pragma once

#include <string>

struct FicheLue {
    std::string fichier; // file name in Windows-1252, such as "lea.txt"
    std::string texte;   // the record's plain tagged text; empty for a foreign file
    // Why the file could not be read (French): its rights, an I/O error, a size or a
    // name too long for a record of ours. Empty when it was read, a foreign one too.
    std::string illisible = {};
    // The account that owns the file, as the system names it (Lecture::proprietaire).
    std::string proprietaire = {};
};
