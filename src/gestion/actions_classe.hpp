// The teacher's actions on one class, as zapelo-suivi's window offers them: the same
// steps as zapelo-classe's commands, each answered with what the teacher is told.
#pragma once

#include "archive_tar.hpp"
#include "chemins.hpp"
#include "horloge.hpp"

#include <string>
#include <vector>

// What an action did, for the teacher: one line per pupil or per step (French, UTF-8).
struct CompteRendu {
    bool reussi = true; // false when nothing, or not all, could be done
    std::vector<std::string> lignes;
};

// An archive read for one pupil to be taken back from it.
struct ArchiveOuverte {
    std::vector<MembreArchive> membres;
    std::vector<std::string> noms; // the names its records hold (Windows-1252), sorted
    std::string erreur;            // why it could not be read (French, UTF-8)
};

class ActionsClasse {
public:
    // The class `classe` among the installation's `classes`, whose names an
    // extraction's labels are matched with; a level's journal line and the archive's
    // day are dated by `horloge`.
    ActionsClasse(ClasseInstallee classe, std::vector<ClasseInstallee> classes,
                  const Horloge& horloge);

    const ClasseInstallee& classe() const { return m_classe; }

    // Brings in the pupils of a list (a plain list, or an extraction's pupils of this
    // class): the whole file checked first, nothing written when a line is wrong.
    CompteRendu importe(const std::string& fichier) const;
    // The pupil named `eleve` (Windows-1252) put at `niveau`, 1 to 88, score kept.
    CompteRendu fixeNiveau(const std::string& eleve, int niveau) const;
    // The archive's name proposed for the day.
    std::string nomArchive() const;
    // The class's records and journals written in a new archive at `chemin`; with
    // `videEnsuite` (the new year), then taken out of the class.
    CompteRendu archive(const std::string& chemin, bool videEnsuite) const;
    ArchiveOuverte ouvreArchive(const std::string& chemin) const;
    // The pupil named `eleve` taken back from an archive opened, and nobody else.
    CompteRendu restaure(const ArchiveOuverte& archive, const std::string& eleve) const;
    // Deletes the record and journal of the pupil named `eleve` whose record is
    // `fichier`, whatever the class's setting: the setting keeps deleting for the teacher.
    CompteRendu efface(const std::string& eleve, const std::string& fichier) const;

    // The class's settings as they stand, and each set as zapelo-classe reglage sets
    // it: the hints, and deleting kept for the teacher.
    bool indicesPermis() const;
    bool effacementReserve() const;
    CompteRendu permetIndices(bool oui) const;
    CompteRendu reserveEffacement(bool oui) const;

private:
    CompteRendu regle(const std::string& cle, const std::string& valeur) const;
    // The class's folder made when missing; empty when it is there.
    std::string prepareDossier() const;
    // "CM1 A : Léa (lea.txt)"
    std::string qui(const std::string& nom, const std::string& fichier) const;

    ClasseInstallee m_classe;
    std::vector<ClasseInstallee> m_classes;
    const Horloge& m_horloge;
};
