// The scrambled one-line file store and the file-system probes.
#include "fichier_code.hpp"

#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fichiers.hpp"
#include "texte_balise.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

ResultatEcriture Echec(int erreur) {
    return {false, std::generic_category().message(erreur)};
}

// Writes every byte and flushes it to the disk before the rename makes it the record.
ResultatEcriture EcritToutSurDisque(const std::string& chemin, const std::string& contenu) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Echec(errno);
    }
    std::size_t ecrit = 0;
    while (ecrit < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int erreur = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return Echec(erreur);
        }
        ecrit += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int erreur = errno;
        ::close(fd);
        return Echec(erreur);
    }
    if (::close(fd) != 0) {
        return Echec(errno);
    }
    return {};
}

} // namespace

ResultatEcriture EcritFichierCode(const std::string& chemin, const std::string& clair) {
    // The temporary name does not end in ".txt", so the roster never takes it for a player.
    const std::string provisoire = chemin + ".part";
    auto resultat = EcritToutSurDisque(provisoire, Fn_Crypte(clair, Fn_CleDonnees()) + kFinLigne);
    if (!resultat.reussi) {
        std::error_code ignore;
        fs::remove(provisoire, ignore);
        return resultat;
    }
    if (std::rename(provisoire.c_str(), chemin.c_str()) != 0) {
        const int erreur = errno;
        std::error_code ignore;
        fs::remove(provisoire, ignore);
        return Echec(erreur);
    }
    return {};
}

std::string Fn_LitFichierCode(const std::string& chemin) {
    if (!Fn_FichierExiste(chemin) || Fn_EstDossier(chemin)) {
        return {};
    }
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        return {};
    }
    std::string ligne;
    char c = 0;
    while (fichier.get(c) && c != '\r' && c != '\n') {
        if (ligne.size() == kLigneCodeMax) {
            return {};
        }
        ligne += c;
    }
    return Fn_Decrypte(ligne, Fn_CleDonnees());
}
