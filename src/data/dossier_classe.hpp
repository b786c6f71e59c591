// The one door to the class's records folder: listing the records, reading one,
// saving one, appending a journal line, and the teacher's reading of the class. Nothing asked of it
// holds the caller: a class folder on a share that stops answering leaves every window drawing and
// answering, and a save lands once the share answers again. The composition root gives the real one
// (DossierClasseFil) to the roster, the board and the results, and zapelo-suivi's to its window; a
// test gives its own, and may hold a save or a read as long as it likes.
#pragma once

#include "fiche_lue.hpp"
#include "fichier_code.hpp"
#include "journal.hpp"
#include "progression.hpp"
#include "systeme_fichiers.hpp"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

// A save handed to the folder: the caller follows it without waiting for it.
using Envoi = std::shared_future<ResultatEcriture>;
// A record's read handed to the folder, followed the same way.
using LectureEnvoyee = std::shared_future<Lecture>;

// Past this, a write that has not ended is slow, and the board says so.
inline constexpr std::chrono::milliseconds kDelaiDossier{1500};

// The records of a folder being read away from the caller, who takes them as they
// come and is never held by the one a share keeps.
class LectureClasse {
public:
    virtual ~LectureClasse() = default;
    // Waits until every record is read, `delai` at most; true when they are.
    virtual bool attends(std::chrono::milliseconds delai) const = 0;
    // The records read since the last call, in the order of the folder's listing.
    virtual std::vector<FicheLue> arrivees() = 0;
    // The files listed (Windows-1252) whose read has not ended, in that order.
    virtual std::vector<std::string> enAttente() const = 0;
    virtual bool finie() const = 0;
};

// How the folder reads away from its caller: the reader pool's threads, which nobody
// waits for, so that a read a share never answers holds only its own.
struct Lecteurs {
    std::function<std::unique_ptr<LectureClasse>(const std::string& dossier)> classe;
    std::function<LectureEnvoyee(const std::string& chemin)> fiche;
    // Runs `lecture` on a reader of its own.
    std::function<void(std::function<void()> lecture)> lance;
};

class DossierClasse {
public:
    virtual ~DossierClasse() = default;

    // Saves the record at `chemin` (native path) behind every write asked before it.
    virtual Envoi sauve(const std::string& chemin, const Progression& progression) = 0;
    // Appends the event to the journal behind every write asked before it.
    virtual void note(const Journal& journal, const Evenement& evenement) = 0;
    // The record at `chemin` as the writes asked will leave it: a save still on its way
    // is what the record will hold. A missing record gives level 0, the name and score
    // of `progression` staying as they were.
    virtual void charge(const std::string& chemin, Progression& progression) = 0;

    // The records of the folder `dossier` (ending with its separator), read from now on.
    virtual std::unique_ptr<LectureClasse> lis(const std::string& dossier) = 0;
    // The record at `chemin` as it stands on the disk, read from now on.
    virtual LectureEnvoyee lisFiche(const std::string& chemin) = 0;
    // A reading of the caller's own, run from now on where the folder's reads run: the
    // teacher's reading of the class, which reads again only what changed. The caller
    // follows it by what it fills.
    virtual void lance(std::function<void()> lecture) = 0;
};

// Whether the write has ended; its outcome then.
inline bool Fn_Fini(const Envoi& envoi) {
    return !envoi.valid() ||
           envoi.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}
