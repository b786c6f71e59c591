// The class as the roster keeps it, without a window: the reports folder made
// ready, the pupils listed, a pupil added, started or deleted.
#pragma once

#include "chemins.hpp"
#include "dossier_classe.hpp"
#include "fiche_joueur.hpp"
#include "liste_fiches.hpp"
#include "systeme_fichiers.hpp"

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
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
    // A character below code 32 or code 127, or a sign that shows nothing (the soft
    // hyphen): a line break would let the name write keys of its own into the record,
    // a NUL would cut the file's name, a soft hyphen would make a second "Bob".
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

// Who may play and delete a record. Where several accounts share the reports folder
// (a class's folder, set-gid on POSIX), a record belongs to the account that made it:
// a save replaces the file with one of the saving account, so a record played by
// another account would no longer be its pupil's. Elsewhere, everyone may do all.
struct Droits {
    bool jouer = true;
    bool effacer = true;
    bool operator==(const Droits&) const = default;
};

// The accounts around the records, as the system tells.
struct Comptes {
    CompteCourant courant;
    DescriptionDossier dossier;
};

// How the roster shows an entry.
enum class EtatEntree {
    // A record this account may play.
    Jouable,
    // Another account's record: shown greyed, with that account's name.
    AUnAutreCompte,
    // A record that exists but cannot be read: shown greyed, with the reason; nothing
    // opens it, and the file stays as it is for the teacher.
    Illisible,
    // A record whose read has not come back yet (a share that hangs): nothing can be
    // done with it until it does.
    EnAttente,
};

struct EntreeClasse {
    std::string entree; // the roster entry; the file's stem stands for a name unread
    EtatEntree etat = EtatEntree::Jouable;
    Droits droits = {};
    // The owner's account name for another account's record (the system's encoding),
    // or why a record is unreadable (French, UTF-8).
    std::string precision = {};
};

// What a chosen pupil opens.
enum class Destination {
    Plateau,   // the board, at the level the record names
    Resultats, // the results: every level is passed
    // Nothing: the record exists but cannot be read, or is another account's.
    Illisible,
    AUnAutreCompte,
};

struct Depart {
    Destination destination = Destination::Plateau;
    std::string fichier;        // the record's Windows-1252 file name, which the board is given
    std::string nom;            // the pupil's name as the roster shows it (Windows-1252)
    std::string precision = {}; // as EntreeClasse's
};

// What F8 does with an entry.
enum class IssueQuestion {
    // Ask "Voulez-vous effacer" with the name the record holds.
    Demander,
    // The record exists but cannot be read: say so, and leave the file.
    Illisible,
    // Another account's record, which this account may not delete.
    AUnAutreCompte,
    // The record is gone meanwhile: the list is stale.
    Absente,
};

struct QuestionEffacement {
    IssueQuestion issue = IssueQuestion::Demander;
    std::string nom;            // Windows-1252: the record's own name, or the entry's
    std::string precision = {}; // as EntreeClasse's
    // The reports folder, opened before the question: the answer deletes there.
    std::shared_ptr<const DossierOuvert> dossier = {};
};

class Classe {
public:
    // How long a record's read may hang before the roster shows it unavailable, and
    // before starting or deleting it gives up.
    static constexpr std::chrono::seconds kDelaiLecture{3};

    // The class whose records stand in `bilans`, a folder path ending with its
    // separator, read through the class folder's door `dossier`.
    Classe(std::string bilans, DossierClasse& dossier);
    // The same, read by the reader pool, each record with `lecture`
    // (Fn_LectureFichierCode when none): for the teacher's tools, which have no door.
    explicit Classe(std::string bilans, LectureFiche lecture = {});

    // The longest name a pupil may type.
    static constexpr std::size_t kLongueurNom = kLongueurNomMax;

    // Whether the entry `entree` stands before `autre` in the roster's list.
    static bool precede(const std::string& entree, const std::string& autre);

    // What the account running the game may do with a record owned by `proprietaire`.
    static Droits droits(const Comptes& comptes, const Compte& proprietaire);

    // Makes the reports folder, level by level, when it is missing and `creeDossier`
    // (not when the settings that name it were ignored), and removes the temporary
    // files that saves interrupted by a crash left there before `maintenant`. The
    // failure of the folder's creation, when there is one.
    ResultatCreation prepare(std::chrono::system_clock::time_point maintenant,
                             bool creeDossier = true) const;

    // The class's records, read from now on away from the caller.
    std::unique_ptr<LectureClasse> lisEnFond() const;
    // The roster's entries of records read, in the list's order; a file that is not a
    // record (no name) has none.
    std::vector<EntreeClasse> entrees(std::vector<FicheLue> fiches) const;
    // The entry of a record whose read has not come back.
    EntreeClasse entreeEnAttente(const std::string& fichier) const;

    // Adds the pupil named `saisie` (Windows-1252; nothing when the name typed holds a
    // sign that Windows-1252 cannot hold), without the spaces around it.
    Ajout ajoute(const std::optional<std::string>& saisie) const;

    // Where the pupil of that entry goes when started.
    Depart depart(const std::string& entree) const;

    // Whether the class's settings leave deleting to the teacher (effacement=enseignant):
    // F8 then deletes nothing in the roster, whose pupils share its account, and the
    // teacher deletes from zapelo-suivi or zapelo-classe.
    bool effacementReserve() const;

    // What F8 on that entry does; only Demander lets efface() go on.
    QuestionEffacement questionEffacement(const std::string& entree) const;
    // Deletes the pupil's record and journal from the folder the question opened;
    // false, and nothing deleted, when another folder or a link has taken its place.
    bool efface(const QuestionEffacement& question, const std::string& entree) const;

private:
    std::string chemin(const std::string& entree) const;
    Comptes comptes() const;
    // The record of the entry, read within kDelaiLecture.
    Lecture lecture(const std::string& entree) const;
    // The entry of a record read by `compte`'s rules, and by what stands in the folder.
    EntreeClasse entree(FicheLue fiche, const Comptes& comptes) const;
    std::string nomCompte(const Compte& compte) const;

    std::string m_bilans;
    Lecteurs m_lecteurs;
    // The names of the accounts already asked of the system.
    mutable std::map<Compte, std::string> m_nomsComptes;
};
