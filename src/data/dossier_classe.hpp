// The one door the game's sessions have to the class's records folder. A save or a
// journal line handed to it never holds the caller: a class folder on a share that
// stops answering leaves the board drawing and answering, and the save lands once the
// share answers again. The composition root gives the real one (DossierClasseFil); a
// test gives its own, and may hold a save as long as it likes.
#pragma once

#include "fichier_code.hpp"
#include "journal.hpp"
#include "progression.hpp"

#include <chrono>
#include <future>
#include <string>

// A save handed to the folder: the caller follows it without waiting for it.
using Envoi = std::shared_future<ResultatEcriture>;

// Past this, a write that has not ended is slow, and the board says so.
inline constexpr std::chrono::milliseconds kDelaiDossier{1500};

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
};

// Whether the write has ended; its outcome then.
inline bool Fn_Fini(const Envoi& envoi) {
    return !envoi.valid() ||
           envoi.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}
