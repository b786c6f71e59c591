// What the game asks of the file system, with one implementation per system
// (src/platform/posix/ and src/platform/windows/). The
// rules of the game's files (which files, which names, what a record is) stay in
// fichiers.cpp and fichier_code.cpp; each primitive below says what it guarantees,
// and every implementation gives exactly that. Paths are in the file system's own
// encoding (UTF-8 on POSIX).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Whether a read goes through a symbolic link standing at the path itself.
enum class Liens {
    // The resource folder: installed by the administrator, and its files may be
    // links (a package or a shared installation may link them).
    Suivis,
    // The reports folder, which every pupil's account may write: a link there was
    // planted, never made by the game, and following it would let a classmate make
    // this account open any file or device it can reach.
    Refuses,
};

// What reading a file found.
enum class IssueLecture {
    Lu,
    // Nothing at that name, or a folder of the path is missing.
    Absent,
    // Something is there but is not a file the game can read whole.
    Illisible,
};

// An account as the system names the owner of a file: on POSIX the user id in
// decimal; a Windows implementation gives the owner's SID in its text form
// ("S-1-5-21-…", GetSecurityInfo then ConvertSidToStringSid). Empty where the file
// system keeps no owner (FAT and exFAT: every account is then the same to the game).
using Compte = std::string;

struct Lecture {
    IssueLecture issue = IssueLecture::Absent;
    std::string octets; // the whole file, when read
    std::string raison; // why it could not be read (French), when unreadable
    // The owner of the very file opened (not of what stands at its name afterwards),
    // whenever it could be opened; a Windows implementation asks it of the open handle.
    Compte proprietaire = {};
    // Whether the file's rights let accounts other than its owner write it: on POSIX a
    // mode writable by its group or by everyone; on Windows an access list that lets
    // everyone, or every account of the computer or the domain, write it.
    bool ecritureOuverte = false;
};

// The account of the system's administrator, as files' owners are named: "0" (root)
// on POSIX; a Windows implementation gives the Administrators group's SID
// ("S-1-5-32-544"), the owner of what an elevated administrator makes.
Compte Fn_CompteAdministrateur();

// Reads the whole regular file at `chemin`, opened once: every check is made on the
// open file, never again on its name, which a classmate may change meanwhile.
// Unreadable: anything but a regular file (a folder, a named pipe, a device, a
// socket; a link when links are refused), a file that cannot be opened or read
// (rights, an I/O error, a lock), and a file larger than `tailleMax`, whether the
// file system announces it before the read or the read finds it. Never waits for a
// writer (a pipe or a device is never read), never holds more than `tailleMax` + 1
// bytes, and never reads a byte of a file announced too large.
Lecture Fn_LitFichierRegulier(const std::string& chemin, std::size_t tailleMax, Liens liens);

// The identity of a file, whatever its name: two names with the same identity name
// the same file (hard links included).
struct IdentiteFichier {
    std::uint64_t volume = 0;
    std::uint64_t numero = 0;
    bool operator==(const IdentiteFichier&) const = default;
};

// A file that this program has just made, open for writing.
struct FichierNeuf {
    std::intptr_t poignee = -1; // -1 when none was made
    IdentiteFichier identite;
    bool nomPris = false; // something already stood at the name (a link included)
    std::string raison;   // why none was made
};

// Makes a new file at exactly this name, readable and writable by this account
// alone until it is finished, and fails when anything at all stands at the name, a
// link (dangling or not) included: nothing is ever opened through a link.
FichierNeuf Fn_CreeFichierNeuf(const std::string& chemin);

// Writes every byte to the new file, gives it mode 0644 (every account of the class
// reads it; a system or folder without modes keeps its own), flushes it to the disk
// and closes it, even on failure. Empty when all went well, else the reason.
std::string Fn_TermineFichierNeuf(FichierNeuf& fichier, const std::string& octets);

// What appending a line found.
enum class IssueAjoutLigne {
    Ajoutee,
    // Nothing was written: the file would grow past the size allowed.
    TropLong,
    // Nothing was written: something stands at the name that this account must not
    // write into: a link (dangling or not), a folder, a pipe, a device, a file with
    // another name of its own (a hard link), another account's file.
    Refusee,
    // The system refused the creation or the write (rights, a full disk, an I/O
    // error); a line cut short by a full disk may be left.
    Echec,
};

struct AjoutLigne {
    IssueAjoutLigne issue = IssueAjoutLigne::Ajoutee;
    std::string raison; // the system's description, when not added
};

// Adds `ligne` (ending with its line feed) at the end of the regular file at
// `chemin`, owned by this account with no other name, in one write: when nothing
// stands at the name, the file is created exclusively, never through a link, with
// mode 0644 whatever the umask. A file that does not end with a line feed (a line cut
// short) gets one first, in the same write, so that the line stands on its own.
// Every check is made on the open file; nothing is ever opened through a link or
// waits for a pipe's reader. TropLong when the file would then hold more than
// `tailleMax` bytes.
// A Windows implementation gives the same: CreateFileW with CREATE_NEW first, else
// OPEN_EXISTING with FILE_FLAG_OPEN_REPARSE_POINT and only FILE_APPEND_DATA access
// (every write then goes to the end); refused when the handle is a reparse point, not
// a disk file (GetFileType), a folder, has more than one link
// (GetFileInformationByHandle), or its owner is not this account's SID on a volume
// that keeps owners; one WriteFile per line.
AjoutLigne Fn_AjouteLigne(const std::string& chemin, std::string_view ligne, std::size_t tailleMax);

// Whether the name still names that very file, not following a link at the name.
bool Fn_EstCeFichier(const std::string& chemin, const IdentiteFichier& identite);

enum class IssueRenommage { Fait, NomPris, Echec };

// Gives `source` the name `cible` in one step, in the same folder: readers see the
// old file or the new one, never a mix or nothing. With `remplace`, whatever stood at
// `cible` goes (a link itself, never what it points to); without, the step fails
// with NomPris when anything stands at `cible`, a link included, and nothing changes.
// Once done, the folder's new entry is flushed to the disk, so that a power cut
// afterwards keeps it. `raison` is set on failure.
IssueRenommage Fn_Renomme(const std::string& source, const std::string& cible, bool remplace,
                          std::string& raison);

// Removes the name (a link itself, never what it points to); nothing when absent.
void Retire(const std::string& chemin);

// A folder opened once, whose files are then removed through it: a question asked
// between the opening and the removal leaves a classmate time to put another folder,
// or a link, at the folder's path, and a path rebuilt afterwards would then remove a
// file outside the class's folder with the rights of whoever answered.
// A Windows implementation holds the folder's handle without FILE_SHARE_DELETE: the
// folder, and every folder above it, can then be neither renamed nor removed, so the
// path keeps naming it; each file to remove is opened without following a link.
class DossierOuvert {
public:
    // Opens the folder at `chemin` (a link to it followed: the administrator may have
    // made one); nothing is opened when it cannot be.
    explicit DossierOuvert(const std::string& chemin);
    ~DossierOuvert();
    DossierOuvert(const DossierOuvert&) = delete;
    DossierOuvert& operator=(const DossierOuvert&) = delete;

    // Whether the path still names the very folder opened.
    bool estToujoursLa() const;
    // Removes the regular file named `nom` (the file system's encoding) from the
    // folder opened; a link, a folder or anything else at that name stays.
    void retireFichier(const std::string& nom) const;

private:
    std::string m_chemin;
    std::intptr_t m_poignee = -1;
    IdentiteFichier m_identite;
};

// Fills `octets` from the system's source of randomness, which no one can guess or
// replay; false when the system gives none.
bool Fn_OctetsAleatoires(std::span<unsigned char> octets);

// What the folder says of one of its entries, a link not followed.
struct EntreeDossier {
    std::string_view nom;
    bool reguliere = false; // a regular file (not a link, folder or anything else)
    bool aCeCompte = false; // owned by the account this program runs under
    std::chrono::system_clock::time_point modification; // to the system's finest unit
    std::uint64_t taille = 0;
    IdentiteFichier identite;
};

// Goes through the folder's entries once; for each name that `retenu` keeps, asks
// the system about the entry itself and removes it when `aRetirer` says so. Names
// not kept cost no question to the system. Nothing for a folder that cannot be
// listed (missing included), and the system's reason is given; empty when listed.
std::string Fn_RetireEntrees(const std::string& dossier,
                             const std::function<bool(std::string_view)>& retenu,
                             const std::function<bool(const EntreeDossier&)>& aRetirer);

// Goes through the folder's entries once, and tells `voit` what the system says of
// each name that `retenu` keeps. As Fn_RetireEntrees, the reason of a folder that
// cannot be listed; empty when listed.
inline std::string Fn_ParcourtDossier(const std::string& dossier,
                                      const std::function<bool(std::string_view)>& retenu,
                                      const std::function<void(const EntreeDossier&)>& voit) {
    return Fn_RetireEntrees(dossier, retenu, [&voit](const EntreeDossier& entree) {
        voit(entree);
        return false;
    });
}

// The account this program runs under, as files' owners are named, and whether it is
// the system's administrator: on POSIX the effective user id, and 0 (root); a Windows
// implementation gives the process token's user SID, and whether the token is
// elevated and a member of Administrators (CheckTokenMembership).
struct CompteCourant {
    Compte compte;
    bool administrateur = false;
    // The owner the system gives the files this program makes, where it is not the
    // account itself: on Windows, an elevated administrator's files are the
    // Administrators group's (the token's owner). Empty on POSIX.
    Compte proprietaireDesFichiers = {};
};
CompteCourant Fn_CompteCourant();

// What the system says of a folder's accounts, a link to the folder followed.
struct DescriptionDossier {
    Compte proprietaire; // empty when the folder cannot be reached
    // Several accounts of a class write in it, each keeping its own files: on POSIX
    // the set-gid bit, with which a folder given to a class's group keeps the group on
    // every file made in it. A Windows implementation says so when the folder's access
    // list lets a group other than Administrators and SYSTEM create files in it.
    bool partageParComptes = false;
};
DescriptionDossier Fn_DecritDossier(const std::string& dossier);

// The name of the account to show a person, in the system's own encoding (UTF-8 on
// POSIX: the login name, from the user database; a Windows implementation gives
// LookupAccountSid's "DOMAINE\nom"); empty when the system knows no name for it.
std::string Fn_NomCompte(const Compte& compte);

// The longest name a file of the folder may have, in the system's units (bytes of
// UTF-8 on POSIX), and the longest full path the system takes.
std::size_t Fn_LongueurNomMax(const std::string& dossier);
std::size_t Fn_LongueurCheminMax();
