// A class list brought in by the teacher: the school's extraction from ONDE (CSV with
// ";", a header naming the columns, several classes in one file) or a plain list of
// first names, one a line; read whole before anything is written, and the names the
// pupils' records take.
#pragma once

#include <string>
#include <vector>

// Past this size a file is no class list: a whole school's extraction is a few
// hundred kilobytes.
inline constexpr std::size_t kTailleListeMax = 4 << 20;

// One pupil of the list; texts in Windows-1252, spaces around them removed. Nothing
// else of a line is kept: no birth date, no INE, no address.
struct EleveListe {
    int ligne = 0; // in the file, from 1
    std::string prenom;
    std::string nom;      // the family name, when the list gives it
    std::string nomUsage; // the usage name, when there is one
    std::string classe;   // "Libellé classe", when the list gives it
    bool operator==(const EleveListe&) const = default;
};

struct ListeEleves {
    std::vector<EleveListe> eleves;
    bool parClasse = false; // the list names each pupil's class
    // What keeps the file from being read, the whole file's or "ligne N : …" (French,
    // UTF-8, for the teacher); nothing may be written while there is one.
    std::vector<std::string> erreurs;
};

// The list in the file's bytes: UTF-8 (with or without a byte-order mark) or
// Windows-1252; an extraction when its first line holds ";", else a plain list.
ListeEleves Fn_ListeEleves(const std::string& octets);

enum class IssueListe {
    Lue,
    Absente,
    TropGrande, // past kTailleListeMax
    Illisible,
};

struct ListeLue {
    IssueListe issue = IssueListe::Lue;
    ListeEleves liste;
    std::string refus = {}; // why the file was not read (French, UTF-8, the file named)
};

// The list in the file `fichier`, read whole within kTailleListeMax.
ListeLue Fn_LisListeEleves(const std::string& fichier);

// The names the records of one class's pupils take, in the order of `eleves`: the
// first name, or, where two would share a record file (two Léa, Zoé and Zoë), the
// first name and the first letter of the usage name, else of the family name, or as
// many letters as it takes for them to differ ("Léa M", "Léa Mo"). A pupil listed
// twice (same names) is one. What cannot be told apart goes to `erreurs`.
struct NomsClasse {
    std::vector<EleveListe> eleves; // each pupil once
    std::vector<std::string> noms;  // their names, Windows-1252
    std::vector<std::string> erreurs;
};
NomsClasse Fn_NomsClasse(const std::vector<EleveListe>& eleves);
