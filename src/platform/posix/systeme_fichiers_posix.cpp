// The file system's primitives on POSIX systems (Linux).
#include "systeme_fichiers.hpp"

#include "lecture_bornee.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kModeFiche = 0644;

std::string Fn_Raison(int erreur) {
    return std::generic_category().message(erreur);
}

class Descripteur {
public:
    explicit Descripteur(int fd) : m_fd(fd) {}
    ~Descripteur() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

IdentiteFichier Fn_Identite(const struct stat& etat) {
    return {static_cast<std::uint64_t>(etat.st_dev), static_cast<std::uint64_t>(etat.st_ino)};
}

// Flushes the folder's entries to the disk: a rename reaches the disk only with them.
void SynchroniseDossier(const std::string& chemin) {
    const auto separateur = chemin.rfind('/');
    const std::string dossier = separateur == std::string::npos
                                    ? "."
                                    : chemin.substr(0, std::max<std::size_t>(separateur, 1));
    const Descripteur fd(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() >= 0) {
        // A folder that cannot be flushed (some shares) has done what it can.
        ::fsync(fd.fd());
    }
}

// The rest of the read of a file opened and described by fstat: only a regular file
// within the size of its kind.
Lecture Fn_LitOuvert(int fd, const struct stat& etat, std::size_t tailleMax) {
    if (!S_ISREG(etat.st_mode)) {
        return Fn_Illisible(S_ISDIR(etat.st_mode) ? "dossier" : "pas un fichier ordinaire");
    }
    // The files of /proc announce no size: they are read in blocks up to the bound.
    const auto annonce = static_cast<std::size_t>(std::max<off_t>(etat.st_size, 0));
    return Fn_LitBorne(annonce, tailleMax,
                       [fd](char* tampon, std::size_t taille, std::string& raison) {
                           ssize_t n = 0;
                           do {
                               n = ::read(fd, tampon, taille);
                           } while (n < 0 && errno == EINTR);
                           if (n < 0) {
                               raison = Fn_Raison(errno);
                           }
                           return static_cast<long long>(n);
                       });
}

} // namespace

Lecture Fn_LitFichierRegulier(const std::string& chemin, std::size_t tailleMax, Liens liens) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int drapeaux =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (liens == Liens::Refuses ? O_NOFOLLOW : 0);
    const Descripteur fichier(::open(chemin.c_str(), drapeaux));
    if (fichier.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return Fn_Illisible(errno == ELOOP && liens == Liens::Refuses ? "lien symbolique"
                                                                      : Fn_Raison(errno));
    }
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0) {
        return Fn_Illisible(Fn_Raison(errno));
    }
    Lecture lu = Fn_LitOuvert(fichier.fd(), etat, tailleMax);
    lu.proprietaire = std::to_string(etat.st_uid);
    lu.ecritureOuverte = (etat.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return lu;
}

Compte Fn_CompteAdministrateur() {
    return "0";
}

FichierNeuf Fn_CreeFichierNeuf(const std::string& chemin) {
    FichierNeuf neuf;
    // O_EXCL refuses a name that exists, a planted link included, dangling or not.
    neuf.poignee =
        ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (neuf.poignee < 0) {
        neuf.nomPris = errno == EEXIST;
        neuf.raison = Fn_Raison(errno);
        return neuf;
    }
    // Cannot fail on a descriptor just opened; if it did, the file would never be
    // taken for this program's own and would go after a day.
    struct stat etat {};
    ::fstat(static_cast<int>(neuf.poignee), &etat);
    neuf.identite = Fn_Identite(etat);
    return neuf;
}

std::string Fn_TermineFichierNeuf(FichierNeuf& fichier, const std::string& octets) {
    const int fd = static_cast<int>(fichier.poignee);
    fichier.poignee = -1;
    std::string raison;
    for (std::size_t ecrit = 0; ecrit < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            raison = Fn_Raison(n < 0 ? errno : ENOSPC);
            break;
        }
        ecrit += static_cast<std::size_t>(n);
    }
    // Every account of the class lists every record, whatever this account's umask.
    // A folder that refuses modes (some network shares) keeps its own, which it
    // applies to every file alike.
    ::fchmod(fd, kModeFiche);
    if (raison.empty() && ::fsync(fd) != 0) {
        raison = Fn_Raison(errno);
    }
    if (::close(fd) != 0 && raison.empty()) {
        raison = Fn_Raison(errno);
    }
    return raison;
}

// The file at the name, for appending: made now when nothing stands there, else the
// one that stands there, never through a link nor waiting for a pipe's reader.
int Fn_OuvrePourAjouter(const std::string& chemin, bool& cree) {
    // Read too: the last byte says whether the file ends with its line.
    constexpr int kDrapeaux = O_RDWR | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    // Two tries: a file removed between the two opens is made by the second.
    for (int essai = 0; essai < 2; ++essai) {
        const int fd = ::open(chemin.c_str(), kDrapeaux | O_CREAT | O_EXCL, 0600);
        if (fd >= 0 || errno != EEXIST) {
            cree = fd >= 0;
            return fd;
        }
        const int existant = ::open(chemin.c_str(), kDrapeaux | O_NONBLOCK);
        if (existant >= 0 || errno != ENOENT) {
            cree = false;
            return existant;
        }
    }
    return -1;
}

AjoutLigne Fn_AjouteLigne(const std::string& chemin, std::string_view ligne,
                          std::size_t tailleMax) {
    bool cree = false;
    const Descripteur fichier(Fn_OuvrePourAjouter(chemin, cree));
    if (fichier.fd() < 0) {
        const int erreur = errno;
        // A link, a folder, a pipe without a reader: not a file of ours.
        const bool refusee = erreur == ELOOP || erreur == EISDIR || erreur == ENXIO ||
                             erreur == EACCES || erreur == EPERM || erreur == ETXTBSY;
        return {refusee ? IssueAjoutLigne::Refusee : IssueAjoutLigne::Echec,
                erreur == ELOOP ? "lien symbolique" : Fn_Raison(erreur)};
    }
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0) {
        return {IssueAjoutLigne::Echec, Fn_Raison(errno)};
    }
    // A second name would be a hard link a classmate made to one of this account's
    // files, elsewhere: written into, it would change that file.
    if (!S_ISREG(etat.st_mode) || etat.st_nlink != 1 || etat.st_uid != ::geteuid()) {
        return {IssueAjoutLigne::Refusee, !S_ISREG(etat.st_mode) ? "pas un fichier ordinaire"
                                          : etat.st_nlink != 1   ? "fichier à plusieurs noms"
                                                                 : "fichier d'un autre compte"};
    }
    if (cree) {
        ::fchmod(fichier.fd(), kModeFiche);
    }
    const auto taille = static_cast<std::size_t>(std::max<off_t>(etat.st_size, 0));
    char dernier = '\n';
    const bool coupee =
        taille > 0 && ::pread(fichier.fd(), &dernier, 1, etat.st_size - 1) == 1 && dernier != '\n';
    // Built by push_back and append: GCC 12 sees a false overlap in "\n" + ligne.
    std::string octets;
    octets.reserve(ligne.size() + 1);
    if (coupee) {
        octets.push_back('\n');
    }
    octets.append(ligne);
    if (taille + octets.size() > tailleMax) {
        return {IssueAjoutLigne::TropLong, Fn_TropGrand(tailleMax)};
    }
    ssize_t n = -1;
    do {
        n = ::write(fichier.fd(), octets.data(), octets.size());
    } while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(octets.size())) {
        return {IssueAjoutLigne::Echec, Fn_Raison(n < 0 ? errno : ENOSPC)};
    }
    return {};
}

bool Fn_EstCeFichier(const std::string& chemin, const IdentiteFichier& identite) {
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0 && Fn_Identite(etat) == identite;
}

IssueRenommage Fn_Renomme(const std::string& source, const std::string& cible, bool remplace,
                          std::string& raison) {
    int resultat =
        remplace ? std::rename(source.c_str(), cible.c_str())
                 : ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE);
    // File systems that cannot rename without replacing (some shares) still refuse a
    // second name that exists: the new name is made as a hard link, then the old one
    // removed.
    if (resultat != 0 && !remplace && (errno == EINVAL || errno == ENOSYS)) {
        resultat = ::link(source.c_str(), cible.c_str());
        if (resultat == 0) {
            ::unlink(source.c_str());
        }
    }
    if (resultat != 0) {
        const int erreur = errno;
        raison = Fn_Raison(erreur);
        return erreur == EEXIST ? IssueRenommage::NomPris : IssueRenommage::Echec;
    }
    SynchroniseDossier(cible);
    return IssueRenommage::Fait;
}

void Retire(const std::string& chemin) {
    ::unlink(chemin.c_str());
}

DossierOuvert::DossierOuvert(const std::string& chemin)
    : m_chemin(chemin), m_poignee(::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    struct stat etat {};
    if (m_poignee >= 0 && ::fstat(static_cast<int>(m_poignee), &etat) == 0) {
        m_identite = Fn_Identite(etat);
    }
}

DossierOuvert::~DossierOuvert() {
    if (m_poignee >= 0) {
        ::close(static_cast<int>(m_poignee));
    }
}

bool DossierOuvert::estToujoursLa() const {
    struct stat etat {};
    return m_poignee >= 0 && ::stat(m_chemin.c_str(), &etat) == 0 &&
           Fn_Identite(etat) == m_identite;
}

void DossierOuvert::retireFichier(const std::string& nom) const {
    const int dossier = static_cast<int>(m_poignee);
    struct stat etat {};
    // unlinkat never follows a link at the name; only a file of the folder goes.
    if (dossier >= 0 && ::fstatat(dossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(etat.st_mode)) {
        ::unlinkat(dossier, nom.c_str(), 0);
    }
}

bool Fn_OctetsAleatoires(std::span<unsigned char> octets) {
    std::size_t tires = 0;
    while (tires < octets.size()) {
        const ssize_t n = ::getrandom(octets.data() + tires, octets.size() - tires, 0);
        if (n < 0 && errno != EINTR) {
            return false;
        }
        tires += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    return true;
}

std::string Fn_RetireEntrees(const std::string& dossier,
                             const std::function<bool(std::string_view)>& retenu,
                             const std::function<bool(const EntreeDossier&)>& aRetirer) {
    // The folder is listed with the system's own calls, each name looked at as it
    // comes: a path object made for every record cost more than the look itself, on
    // the roster's start, thousands of times in a large class's folder.
    const std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(dossier.c_str()), &::closedir);
    if (!flux) {
        return Fn_Raison(errno);
    }
    const int fd = ::dirfd(flux.get());
    const uid_t compte = ::geteuid();
    while (const dirent* entree = ::readdir(flux.get())) {
        if (!retenu(entree->d_name)) {
            continue;
        }
        struct stat etat {};
        if (::fstatat(fd, entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        const auto modification = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(etat.st_mtim.tv_sec) +
                std::chrono::nanoseconds(etat.st_mtim.tv_nsec)));
        const EntreeDossier description{
            entree->d_name,
            S_ISREG(etat.st_mode),
            etat.st_uid == compte,
            modification,
            static_cast<std::uint64_t>(std::max<off_t>(etat.st_size, 0)),
            Fn_Identite(etat)};
        if (aRetirer(description)) {
            ::unlinkat(fd, entree->d_name, 0);
        }
    }
    return {};
}

std::size_t Fn_LongueurNomMax(const std::string& dossier) {
    const long longueur = ::pathconf(dossier.c_str(), _PC_NAME_MAX);
    return longueur > 0 ? static_cast<std::size_t>(longueur) : NAME_MAX;
}

std::size_t Fn_LongueurCheminMax() {
    // PATH_MAX counts the final NUL.
    return PATH_MAX - 1;
}

CompteCourant Fn_CompteCourant() {
    const uid_t compte = ::geteuid();
    return {std::to_string(compte), compte == 0};
}

DescriptionDossier Fn_DecritDossier(const std::string& dossier) {
    struct stat etat {};
    if (::stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode)) {
        return {};
    }
    return {std::to_string(etat.st_uid), (etat.st_mode & S_ISGID) != 0};
}

std::string Fn_NomCompte(const Compte& compte) {
    uid_t uid = 0;
    const auto fin = compte.data() + compte.size();
    if (compte.empty() || std::from_chars(compte.data(), fin, uid).ptr != fin) {
        return {};
    }
    // The size the system suggests, grown while it says the buffer is too small.
    const long suggeree = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(suggeree > 0 ? static_cast<std::size_t>(suggeree) : 1024);
    struct passwd entree {};
    struct passwd* trouvee = nullptr;
    int erreur = 0;
    while ((erreur = ::getpwuid_r(uid, &entree, tampon.data(), tampon.size(), &trouvee)) ==
               ERANGE &&
           tampon.size() < (1U << 20)) {
        tampon.resize(2 * tampon.size());
    }
    return erreur == 0 && trouvee != nullptr ? std::string(trouvee->pw_name) : std::string();
}
