// Reading every player record of the reports folder, and the roster's entries.
#pragma once

#include "dossier_classe.hpp"
#include "fiche_joueur.hpp"
#include "fiche_lue.hpp"
#include "lecture_parallele.hpp"
#include "systeme_fichiers.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What one record reads as: its plain text, or why it is absent or unreadable.
// It runs on several threads at once.
using LectureFiche = std::function<Lecture(const std::string& chemin)>;

// Every ordinary file of the folder whose name ends in ".txt" (hidden files,
// folders and names that Windows-1252 cannot hold are skipped), read and unscrambled
// (on one thread while the files come quickly, several at a time once they come
// slowly: LitEnParallele), in the order of the folder's listing. A file whose name is
// too long for a save of it to be made is not read: it is unreadable.
std::vector<FicheLue> Fn_LitFiches(const std::string& dossier);
// The same with each file read by `lecture`.
std::vector<FicheLue> Fn_LitFiches(const std::string& dossier, const LectureFiche& lecture);

// The records of a folder read as Fn_LitFiches reads them, but on threads of their
// own (LecturesEnFond), the listing included: the caller goes on and takes them as
// they come, and a file of a share that hangs holds only its own reader.
class FichesEnLecture : public LectureClasse {
public:
    explicit FichesEnLecture(const std::string& dossier);
    FichesEnLecture(const std::string& dossier, LectureFiche lecture);

    bool attends(std::chrono::milliseconds delai) const override {
        return m_lectures.attends(delai);
    }
    // Waits until every record is read or none has come for `delai`.
    void attendsSansProgres(std::chrono::milliseconds delai) const {
        m_lectures.attendsSansProgres(delai);
    }
    std::vector<FicheLue> arrivees() override;
    std::vector<std::string> enAttente() const override;
    bool finie() const override { return m_lectures.finies(); }

private:
    struct Partage;
    std::shared_ptr<Partage> m_partage;
    LecturesEnFond m_lectures;
};

// The class folder's readers: a folder's records as FichesEnLecture reads them, and
// one record on a reader of its own; each file read with `lecture`
// (Fn_LectureFichierCode when none).
Lecteurs Fn_LecteursEnFond(LectureFiche lecture = {});

struct FichesLues {
    std::vector<FicheLue> fiches;       // those whose read ended
    std::vector<std::string> enAttente; // the files (Windows-1252) still being waited for
};

// The records of Fn_LitFiches, waiting no longer than `delai` after the last read that
// ended: a file of a share that hangs is named in `enAttente` instead. Its read goes
// on alone.
FichesLues Fn_LitFichesAuPlus(const std::string& dossier, std::chrono::milliseconds delai,
                              const LectureFiche& lecture);

// What keeps a name typed for a new player from being one, in the reports folder
// `dossier`: Fn_DefautNom's, then a record's file name too long for its saves.
DefautNom Fn_DefautNouveauNom(const std::string& dossier, const std::string& nom);

inline constexpr std::size_t kLargeurNomEntree = 30;

// The roster entry: the name padded with spaces to 30 characters, then the file name.
// Names longer than 29 characters are cut to 29.
std::string Fn_EntreeJoueur(const std::string& nom, const std::string& fichier);

// The file name of an entry: everything from its 31st character.
std::string Fn_FichierDeEntree(const std::string& entree);

// The name of an entry, without the spaces that pad it.
std::string Fn_NomDeEntree(const std::string& entree);

// A record's file name without ".txt": what stands for the name of a record that
// could not be read.
std::string Fn_SoucheDeFichier(const std::string& fichier);
