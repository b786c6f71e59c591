// The class read from its reports folder for the teacher, read only: every record
// and its journal, kept between two readings, so that a reading every few seconds
// while the pupils play reads again only the files that changed.
#pragma once

#include "dossier_classe.hpp"
#include "horloge.hpp"
#include "journal.hpp"
#include "ligne_classe.hpp"
#include "systeme_fichiers.hpp"

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What one reading saw, whole: the teacher's window keeps it and shows it while the
// next reading waits on the folder.
struct ReleveVu {
    Moment maintenant;
    // Why the folder could not be listed (the system's words), missing included; empty
    // when it was. An empty class is then no class, not a class without pupils.
    std::string dossierIllisible;
    std::vector<LigneClasse> lignes;
    // By record file name; shared with the reading, never copied per pupil.
    std::map<std::string, std::shared_ptr<const std::vector<Evenement>>> evenements;
    std::vector<std::string> illisibles;
    // Journal files of another account than their record's, left out (Windows-1252).
    std::vector<std::string> journauxEtrangers;
    // Records whose journal holds events dated after the reading, left out, with
    // their number: "lea.txt (3)" (Windows-1252).
    std::vector<std::string> evenementsFuturs;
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
    // The events of a record's journal (both its names) that the teacher can trust
    // (Fn_JournalRetenu), in time order.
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
        std::string texte; // a record's plain text
        // A journal's, shared by the names of one file.
        std::shared_ptr<const std::vector<Evenement>> evenements;
        bool illisible = false;
        Compte proprietaire = {};
    };

    JournalRetenu journal(const std::string& fichier) const;
    // Moves the file `nom` listed as `entree` from `avant` to `apres` when it has not
    // changed, or takes it from another name of the same file already in `apres`,
    // else reads it into `apres`; 1 when it was read.
    int garde(std::map<std::string, FichierLu>& avant, std::map<std::string, FichierLu>& apres,
              const std::string& nom, const EntreeDossier& entree) const;

    std::string m_dossier;
    const Horloge& m_horloge;
    Moment m_maintenant;
    bool m_partage = false; // the folder is shared by accounts (Fn_DecritDossier)
    std::string m_dossierIllisible;
    std::map<std::string, FichierLu> m_fiches;   // by Windows-1252 file name
    std::map<std::string, FichierLu> m_journaux; // by Windows-1252 file name
};

// `releve` brought up to date where the class folder `dossier` runs its reads, and
// the reading then seen: a share that hangs holds that reader, never the window.
std::future<ReleveVu> Fn_ReleveEnFond(DossierClasse& dossier, std::shared_ptr<ReleveClasse> releve);
