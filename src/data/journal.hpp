// A pupil's journal: one line per event of their play, beside their record and never
// inside it (the record's format does not change). The game appends to it; the
// teacher's window and zapelo-bilans read it. Lines such as
//   2026-03-12T09:41:07+01:00;12;echec;2;340
// give the moment, the level, the event, the false lines of a failed check and the
// seconds spent on the level so far. A line that is not of this form is skipped.
#pragma once

#include "moment.hpp"
#include "systeme_fichiers.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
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
    Pause,    // the board left kPauseSansGeste without a gesture: its time stops counting
    Reprise,  // the first gesture after a pause
    // The teacher set the pupil's level (zapelo-classe niveau): the level's time
    // starts from nothing.
    Niveau,
};

// A board left this long without a gesture (a character placed or taken back, a
// check, a hint) is taken for a break: the time on the level stops counting there,
// so a break never makes a pupil look stuck.
inline constexpr std::chrono::minutes kPauseSansGeste{5};

struct Evenement {
    Moment quand;
    int niveau = 0;
    GenreEvenement genre = GenreEvenement::Debut;
    int fausses = 0; // the false lines of a failed check
    // Spent playing the level so far, every session counted, the breaks left out.
    std::int64_t secondes = 0;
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

// The seconds on one level that a journal may carry over: a day of play. More is a
// forged line, which would follow the pupil from level to level.
inline constexpr std::int64_t kSecondesNiveauMax = 24 * 3600;

// The seconds already spent on `niveau`: those of its last event, within
// kSecondesNiveauMax, or 0 when it has none or was passed at its last one (a record
// restored from an older backup plays a level again from the start).
std::int64_t Fn_SecondesSurNiveau(const std::vector<Evenement>& evenements, int niveau);

// Adds `autres` to `evenements`, in time order: the journal's two names, each in the
// order written; of two events at the same moment, those already there come first.
void Fusionne(std::vector<Evenement>& evenements, const std::vector<Evenement>& autres);

// Dated this far past the reading, an event is not believed: the clocks of a class's
// computers differ by a few minutes, not more.
inline constexpr std::chrono::minutes kAvanceHorlogeMax{10};

// One of a journal's two names as read: its events and its file's owner.
// The events are shared, never copied: one file under a thousand names (hard links)
// is held once.
struct NomJournalLu {
    std::string nom; // the file's name (Windows-1252)
    std::shared_ptr<const std::vector<Evenement>> evenements;
    Compte proprietaire = {}; // empty when the file could not be opened
};

// What the teacher's views keep of a record's journal.
struct JournalRetenu {
    // In time order; the very events of the one name kept whole, when only one is.
    std::shared_ptr<const std::vector<Evenement>> evenements;
    std::vector<std::string> etrangers; // names of another account than the record's
    int futurs = 0;                     // events dated after the reading, beyond kAvanceHorlogeMax
};

// The events of a record's journal that the teacher can trust: in a folder shared by
// accounts (`partage`), only the names whose owner is the record's (`proprietaire`),
// as the game writes them, the others named; of those, only the events dated up to
// `maintenant` and kAvanceHorlogeMax, the others counted. A classmate's line dated
// 2099 would hide a stuck pupil, and forged failures would show one stuck who never
// played.
JournalRetenu Fn_JournalRetenu(const std::vector<NomJournalLu>& noms, const Compte& proprietaire,
                               bool partage, std::chrono::system_clock::time_point maintenant);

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
    // The events of both names that this account wrote (files it owns, or any where
    // the folder keeps no owner), in time order: another account's lines never steer
    // this account's game.
    std::vector<Evenement> evenements() const;
    // Both names as they are, for the teacher's views.
    std::vector<NomJournalLu> noms() const;
    // Removes the journal under both names (regular files only) from `dossier`, the
    // reports folder opened before the teacher was asked.
    void efface(const DossierOuvert& dossier) const;

private:
    std::string m_dossier;
    std::array<std::string, 2> m_noms; // the journal's own name, then the one aside
};
