// The class as the roster keeps it, without a window: the reports folder made
// ready, the pupils listed, a pupil added, started or deleted.
#pragma once

#include "chemins.hpp"
#include "fiche_joueur.hpp"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What became of a name typed for a new pupil.
enum class IssueAjout {
    // The record is written; the pupil's entry is ready for the list.
    Ajoute,
    // Nothing but spaces, no-break spaces included.
    Vide,
    // A character below code 32 or code 127: a line break would let the name write
    // keys of its own into the record, a NUL would cut the file's name.
    SigneInvisible,
    // "[" or "]": the record's keys are found anywhere in its text, a name's too.
    Crochet,
    // A sign that Windows-1252, the records' encoding, cannot hold.
    SigneIntraduisible,
    // The record's file name would be longer than the reports folder lets a save write.
    FichierTropLong,
    // Something of the record's name stands in the folder: a pupil whose name differs
    // only by case, accents or punctuation, or a classmate's addition that came first.
    Pris,
    // The record could not be written; the system says why.
    EcritureImpossible,
};

struct Ajout {
    IssueAjout issue = IssueAjout::Ajoute;
    std::string entree; // the roster entry of the pupil added
    std::string chemin; // the record's path, once the name is accepted
    std::string raison; // the system's description of a failed writing
};

// What a chosen pupil opens.
enum class Destination {
    Plateau,   // the board, at the level the record names
    Resultats, // the results: every level is passed
};

struct Depart {
    Destination destination = Destination::Plateau;
    std::string fichier; // the record's Windows-1252 file name, which the board is given
};

class Classe {
public:
    // The class whose records stand in `bilans`, a folder path ending with its separator.
    explicit Classe(std::string bilans) : m_bilans(std::move(bilans)) {}

    // The longest name a pupil may type.
    static constexpr std::size_t kLongueurNom = kLongueurNomMax;

    // Whether the entry `entree` stands before `autre` in the roster's list.
    static bool precede(const std::string& entree, const std::string& autre);

    // Makes the reports folder, level by level, when it is missing, and removes the
    // temporary files that saves interrupted by a crash left there before `maintenant`.
    // The failure of the folder's creation, when there is one.
    ResultatCreation prepare(std::chrono::system_clock::time_point maintenant) const;

    // The roster's entries, read from the records now, in the list's order.
    std::vector<std::string> entrees() const;

    // Adds the pupil named `saisie` (Windows-1252; nothing when the name typed holds a
    // sign that Windows-1252 cannot hold), without the spaces around it.
    Ajout ajoute(const std::optional<std::string>& saisie) const;

    // Where the pupil of that entry goes when started.
    Depart depart(const std::string& entree) const;

    // The name the record of that entry holds, for the question before deleting it.
    std::string nom(const std::string& entree) const;
    // Deletes the pupil's record and journal.
    void efface(const std::string& entree) const;

private:
    std::string chemin(const std::string& entree) const;

    std::string m_bilans;
};
