// A pupil's journal: one line per event of their play, beside their record and never
// inside it (the record's format does not change). The game appends to it; the
// teacher's window and zapelo-bilans read it. Lines such as
//   2026-03-12T09:41:07+01:00;12;echec;2;340
// give the moment, the level, the event, the false lines of a failed check and the
// seconds spent on the level so far. A line that is not of this form is skipped.
#pragma once

#include "moment.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GenreEvenement {
    Debut,    // the level is on the board
    Reussite, // a check with every line true: the level is passed
    Echec,    // a check with false lines
    Indice,   // a hint taken (and paid for)
    Sortie,   // the board closed before the level was passed
};

struct Evenement {
    Moment quand;
    int niveau = 0;
    GenreEvenement genre = GenreEvenement::Debut;
    int fausses = 0;           // the false lines of a failed check
    std::int64_t secondes = 0; // spent on the level so far, every session counted
    bool operator==(const Evenement&) const = default;
};

// Past this size the journal keeps only its last events, within half of it: about
// 4,000 lines, the whole game several times over.
inline constexpr std::size_t kBorneJournal = 192 << 10;

// The event's line, with its line feed.
std::string Fn_LigneJournal(const Evenement& evenement);
std::optional<Evenement> Fn_EvenementDeLigne(std::string_view ligne);
// Every event of a journal's bytes, in the file's order.
std::vector<Evenement> Fn_EvenementsDuTexte(std::string_view texte);

// The seconds already spent on `niveau`: those of its last event, or 0 when it has
// none or was passed at its last one (a record restored from an older backup plays
// a level again from the start).
std::int64_t Fn_SecondesSurNiveau(const std::vector<Evenement>& evenements, int niveau);

// Adds `autres` to `evenements`, in time order: the journal's two names, each in the
// order written; of two events at the same moment, those already there come first.
void Fusionne(std::vector<Evenement>& evenements, const std::vector<Evenement>& autres);

// The journal of the record `fichierFiche` (Windows-1252) of the reports folder
// `dossier` (with its final separator).
class Journal {
public:
    Journal(const std::string& dossier, const std::string& fichierFiche);

    // Appends the event to the journal's own name; when that name holds something the
    // game may not write into (a link, a folder, a pipe, another account's file, a
    // file too large to read), to the name aside. Grown past kBorneJournal, the journal
    // is first rewritten with its last events. Nothing is said when neither can be
    // written: the event is lost, and the game plays on.
    void ecrit(const Evenement& evenement) const;
    // The events of both names, in time order.
    std::vector<Evenement> evenements() const;
    // Removes the journal under both names (regular files only).
    void efface() const;

private:
    std::array<std::string, 2> m_chemins; // the journal's own name, then the one aside
};
