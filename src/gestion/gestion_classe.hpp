// What the teacher does to a class's folder from zapelo-classe: bring in the pupils of
// a list, set a pupil's level, take the class into an archive, bring one pupil back
// from it, and empty the class for a new year. Names are Windows-1252; a pupil is
// found by their record's file name, made from the name as the roster makes it.
#pragma once

#include "archive_tar.hpp"
#include "moment.hpp"

#include <cstdint>
#include <string>
#include <vector>

// --- Import ---

enum class IssueEleve {
    Ajoute,      // a new record, as the roster writes one
    DejaLa,      // the record is there under that name (case aside): nothing changed
    FichierPris, // the record's file is another pupil's (`precision`: their name)
    Refuse,      // the name or the folder refused it (`precision`: why, French UTF-8)
    // A record of the folder that the list does not name: kept. `precision`: the names
    // of the list it may have become ("Léa M, Léa D" for a "Léa" imported alone
    // before a second Léa came), or empty.
    Absent,
};

struct EleveImporte {
    std::string nom;
    std::string fichier; // the record's file name
    IssueEleve issue = IssueEleve::Ajoute;
    std::string precision = {};
};

struct Import {
    std::vector<EleveImporte> eleves; // the list's, in its order, then the absent ones
    std::string erreur;               // the folder could not be made (French, UTF-8)
};

// What became of a pupil, for the teacher (French, UTF-8): "fiche créée"…; for
// FichierPris and Refuse, followed by the pupil's `precision`.
std::string Fn_TexteIssue(const EleveImporte& eleve);

// Adds each pupil of `noms` to the class in `dossier` (made when missing), and names
// the records there that the list does not: a pupil is never deleted by an import.
Import Fn_Importe(const std::string& dossier, const std::vector<std::string>& noms);

// --- A pupil's level ---

enum class IssueNiveau {
    Fixe,
    Absent,
    Illisible,
    // In a folder shared by the pupils' accounts, the record is another account's: a
    // save by this one would take it from its pupil (`raison`: that account's name).
    AUnAutreCompte,
    EcritureImpossible,
};

struct ChangementNiveau {
    IssueNiveau issue = IssueNiveau::Fixe;
    std::string fichier;
    std::string nom; // the record's own name
    int ancien = 0;  // the level it held
    std::int32_t score = 0;
    std::string raison = {}; // French, UTF-8
};

// Why a record of another account (named `compte`) is left as it is, and what to do,
// after the pupil's name (French, UTF-8).
std::string Fn_TexteAutreCompte(const std::string& compte);

// The record of the pupil named `eleve` rewritten at `niveau` with its score, as the
// board saves it after a check, and a line of the journal that says so.
ChangementNiveau Fn_FixeNiveau(const std::string& dossier, const std::string& eleve, int niveau,
                               const Moment& maintenant);

// --- Archive, restoring, emptying ---

struct ContenuClasse {
    std::vector<MembreArchive> membres; // every record and journal, by their file names
    std::vector<std::string> laisses;   // files that could not be read, with why
    std::string erreur;                 // the folder could not be listed
};
ContenuClasse Fn_ContenuClasse(const std::string& dossier);

enum class IssueRestauration {
    Restaure,
    AbsentDeLArchive,
    PasUneFiche,
    // As IssueNiveau's: the record there is another account's (`raison`: its name).
    AUnAutreCompte,
    EcritureImpossible,
};

struct Restauration {
    IssueRestauration issue = IssueRestauration::Restaure;
    std::string fichier;                   // the record's file name
    std::vector<std::string> ecrits = {};  // the files written, the record first
    std::vector<std::string> retires = {}; // journal names that the archive does not hold
    std::string raison = {};
};

// The record and journal of the pupil named `eleve`, as `membres` (an archive's)
// holds them, put back in `dossier`; nobody else's file is touched, and the archive's
// names are only compared with that pupil's.
Restauration Fn_RestaureEleve(const std::string& dossier, const std::vector<MembreArchive>& membres,
                              const std::string& eleve);

// Removes from `dossier` the files named in `membres` (an archive just written), and
// nothing else; false when the folder was replaced meanwhile.
bool VideClasse(const std::string& dossier, const std::vector<MembreArchive>& membres);
