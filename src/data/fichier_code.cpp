// The scrambled one-line file store.
#include "fichier_code.hpp"

#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "texte_balise.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kModeFiche = 0644;
constexpr int kEssaisNomProvisoire = 16;
constexpr std::size_t kLettresAleatoires = 12;

ResultatEcriture Echec(int erreur) {
    return {false, std::generic_category().message(erreur)};
}

// Twelve letters or digits from the system's random source (71 bits): the name
// must be unknown to a classmate before it exists, so no seed of ours is used.
std::string Fn_LettresAleatoires() {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kLettresAleatoires> octets{};
    std::size_t tires = 0;
    while (tires < octets.size()) {
        const ssize_t n = ::getrandom(octets.data() + tires, octets.size() - tires, 0);
        if (n < 0 && errno != EINTR) {
            return {};
        }
        tires += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::string lettres;
    for (const unsigned char o : octets) {
        lettres += kAlphabet[o % (sizeof kAlphabet - 1)];
    }
    return lettres;
}

struct Provisoire {
    int fd = -1;
    std::string chemin;
    dev_t peripherique = 0;
    ino_t inode = 0;
};

// A new file beside the record, made by this call and by no one else: O_EXCL
// refuses a name that exists, a planted link included.
Provisoire Fn_CreeProvisoire(const std::string& chemin) {
    for (int essai = 0; essai < kEssaisNomProvisoire; ++essai) {
        const std::string lettres = Fn_LettresAleatoires();
        if (lettres.empty()) {
            return {};
        }
        Provisoire provisoire;
        provisoire.chemin = chemin + "." + lettres + kExtensionProvisoire;
        provisoire.fd = ::open(provisoire.chemin.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (provisoire.fd >= 0) {
            // Cannot fail on a descriptor just opened; if it did, the file would
            // never be taken for this save's own and would go after a day.
            struct stat etat {};
            ::fstat(provisoire.fd, &etat);
            provisoire.peripherique = etat.st_dev;
            provisoire.inode = etat.st_ino;
            return provisoire;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

// Whether the temporary name still names the file this call made: in a folder
// every account may write, another one could have put something else there.
bool Fn_EstLeMien(const Provisoire& provisoire) {
    struct stat etat {};
    return ::lstat(provisoire.chemin.c_str(), &etat) == 0 &&
           etat.st_dev == provisoire.peripherique && etat.st_ino == provisoire.inode;
}

ResultatEcriture Fn_EcritTout(int fd, const std::string& contenu) {
    std::size_t ecrit = 0;
    while (ecrit < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Echec(n < 0 ? errno : ENOSPC);
        }
        ecrit += static_cast<std::size_t>(n);
    }
    return {};
}

// Writes every byte and flushes it to the disk before the rename makes it the record.
ResultatEcriture Fn_EcritSurDisque(Provisoire& provisoire, const std::string& contenu) {
    auto resultat = Fn_EcritTout(provisoire.fd, contenu);
    // Every account of the class lists every record, whatever this account's umask.
    // A folder that refuses modes (some network shares) keeps its own, which it
    // applies to every file alike.
    ::fchmod(provisoire.fd, kModeFiche);
    if (resultat.reussi && ::fsync(provisoire.fd) != 0) {
        resultat = Echec(errno);
    }
    if (::close(provisoire.fd) != 0 && resultat.reussi) {
        resultat = Echec(errno);
    }
    provisoire.fd = -1;
    return resultat;
}

bool Fn_EstNomProvisoire(std::string_view nom) {
    const std::string_view extension = kExtensionProvisoire;
    return nom.size() > extension.size() && nom.ends_with(extension);
}

} // namespace

ResultatEcriture EcritFichierCode(const std::string& chemin, const std::string& clair) {
    Provisoire provisoire = Fn_CreeProvisoire(chemin);
    if (provisoire.fd < 0) {
        return Echec(errno);
    }
    auto resultat = Fn_EcritSurDisque(provisoire, Fn_Crypte(clair, Fn_CleDonnees()) + kFinLigne);
    if (resultat.reussi && !Fn_EstLeMien(provisoire)) {
        return {false, "le fichier provisoire " + provisoire.chemin + " a été remplacé"};
    }
    if (resultat.reussi && std::rename(provisoire.chemin.c_str(), chemin.c_str()) != 0) {
        resultat = Echec(errno);
    }
    // Only this save's own file is removed, never what another account put in its place.
    if (!resultat.reussi && Fn_EstLeMien(provisoire)) {
        ::unlink(provisoire.chemin.c_str());
    }
    return resultat;
}

std::string Fn_LitFichierCode(const std::string& chemin, Liens liens) {
    const auto lu = Fn_LitFichierRegulier(chemin, kLigneCodeMax + 1, liens);
    if (!lu) {
        return {};
    }
    const auto fin = lu->find_first_of("\r\n");
    if (fin == std::string::npos && lu->size() > kLigneCodeMax) {
        return {};
    }
    return Fn_Decrypte(lu->substr(0, fin), Fn_CleDonnees());
}

void EffaceProvisoiresAbandonnes(const std::string& dossier,
                                 std::chrono::system_clock::time_point maintenant) {
    // The folder is listed with the system's own calls, each name looked at as it
    // comes: a path object made for every record cost more than the look itself, on
    // the roster's start, thousands of times in a large class's folder.
    const std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(dossier.c_str()), &::closedir);
    if (!flux) {
        return;
    }
    const int fd = ::dirfd(flux.get());
    while (const dirent* entree = ::readdir(flux.get())) {
        if (!Fn_EstNomProvisoire(entree->d_name)) {
            continue;
        }
        struct stat etat {};
        if (::fstatat(fd, entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0 ||
            !(S_ISREG(etat.st_mode) || S_ISLNK(etat.st_mode))) {
            continue;
        }
        if (maintenant - std::chrono::system_clock::from_time_t(etat.st_mtime) >
            kAgeProvisoireAbandonne) {
            ::unlinkat(fd, entree->d_name, 0);
        }
    }
}
