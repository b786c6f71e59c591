// The class read from its reports folder for the teacher, read only: every record
// and its journal, kept between two readings, so that a reading every few seconds
// while the pupils play reads again only the files that changed.
#pragma once

#include "horloge.hpp"
#include "journal.hpp"
#include "ligne_classe.hpp"
#include "systeme_fichiers.hpp"

#include <chrono>
#include <map>
#include <string>
#include <vector>

// What one reading saw, whole: the teacher's window keeps it and shows it while the
// next reading waits on the folder.
struct ReleveVu {
    Moment maintenant;
    std::vector<LigneClasse> lignes;
    std::map<std::string, std::vector<Evenement>> evenements; // by record file name
    std::vector<std::string> illisibles;
};

class ReleveClasse {
public:
    // The reports folder, with its final separator; each reading is dated by `horloge`.
    ReleveClasse(std::string dossier, const Horloge& horloge)
        : m_dossier(std::move(dossier)), m_horloge(horloge) {}

    // Lists the folder and reads the records and journals that are new or changed
    // since the last reading (another identity, size or date); forgets those gone.
    // Gives how many files were read.
    int actualise();

    // One row per record whose name is not empty, in the order of names, as seen at
    // the last reading.
    std::vector<LigneClasse> lignes() const;
    // The events of a record's journal (both its names), in time order.
    std::vector<Evenement> evenements(const std::string& fichier) const;
    // Records that could not be read at the last reading (Windows-1252 names).
    std::vector<std::string> illisibles() const;

    // The last reading as one value, to be handed to another thread.
    ReleveVu vu() const;

private:
    // A file as the folder's listing described it, and what was read of it.
    struct FichierLu {
        std::uint64_t taille = 0;
        IdentiteFichier identite;
        std::chrono::system_clock::time_point modification;
        std::string texte;                 // a record's plain text
        std::vector<Evenement> evenements; // a journal's
        bool illisible = false;
    };

    std::string m_dossier;
    const Horloge& m_horloge;
    Moment m_maintenant;
    std::map<std::string, FichierLu> m_fiches;   // by Windows-1252 file name
    std::map<std::string, FichierLu> m_journaux; // by Windows-1252 file name
};
