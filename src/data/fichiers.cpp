// Native paths, the file-system probes, the reading of a regular file and the
// plain-text reader.
#include "fichiers.hpp"

#include "cp1252.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DescripteurLu {
public:
    explicit DescripteurLu(int fd) : m_fd(fd) {}
    ~DescripteurLu() { ::close(m_fd); }
    DescripteurLu(const DescripteurLu&) = delete;
    DescripteurLu& operator=(const DescripteurLu&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

constexpr std::size_t kPremierBloc = 4096;

} // namespace

std::string Fn_CheminFichier(const std::string& dossier, const std::string& nomCp1252) {
#ifdef _WIN32
    return dossier + nomCp1252;
#else
    return dossier + Fn_Cp1252VersUtf8(nomCp1252);
#endif
}

bool Fn_FichierExiste(const std::string& chemin) {
    std::error_code erreur;
    return fs::exists(fs::status(chemin, erreur));
}

bool Fn_EstDossier(const std::string& chemin) {
    std::error_code erreur;
    return fs::is_directory(fs::status(chemin, erreur));
}

void EffaceFichier(const std::string& chemin) {
    std::error_code erreur;
    if (fs::is_regular_file(fs::symlink_status(chemin, erreur))) {
        fs::remove(chemin, erreur);
    }
}

std::optional<std::string> Fn_LitFichierRegulier(const std::string& chemin, std::size_t limite,
                                                 Liens liens) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int drapeaux =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (liens == Liens::Refuses ? O_NOFOLLOW : 0);
    const int fd = ::open(chemin.c_str(), drapeaux);
    if (fd < 0) {
        return std::nullopt;
    }
    const DescripteurLu fichier(fd);
    struct stat etat {};
    // The open file itself is checked: the name may have changed since any earlier look.
    if (::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        return std::nullopt;
    }
    // The size announced sizes the buffer, with one byte more: a file that grew since
    // fills it and is read on, without the buffer doubled (a picture's size again in
    // fresh pages, a block for a record).
    const auto annonce = static_cast<std::size_t>(std::max<off_t>(etat.st_size, 0));
    std::string octets(std::min(annonce + 1, limite), '\0');
    std::size_t lus = 0;
    while (lus < limite) {
        if (lus == octets.size()) {
            octets.resize(std::min(limite, std::max(2 * octets.size(), kPremierBloc)));
        }
        const ssize_t n = ::read(fichier.fd(), octets.data() + lus, octets.size() - lus);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        lus += static_cast<std::size_t>(n);
        // Everything announced is in and the read came short of the buffer: that is the
        // end, without one more system call to hear it, thousands of times over a
        // class's records. A read cut short before that point reads on; the files of
        // /proc announce no size and are read until a read brings nothing.
        if (annonce > 0 && lus >= annonce && lus < octets.size()) {
            break;
        }
    }
    octets.resize(lus);
    return octets;
}

std::string Fn_LitTexte(const std::string& chemin) {
    const auto lu = Fn_LitFichierRegulier(chemin, kTailleTexteMax + 1, Liens::Suivis);
    if (!lu || lu->size() > kTailleTexteMax) {
        return {};
    }
    const std::string& brut = *lu;
    std::string resultat;
    resultat.reserve(brut.size() + 2);
    std::string ligne;
    bool ligneOuverte = false;
    for (std::size_t i = 0; i < brut.size(); ++i) {
        if (brut[i] != '\r') {
            ligne += brut[i];
            ligneOuverte = true;
            continue;
        }
        if (i + 1 < brut.size() && brut[i + 1] == '\n') {
            ++i;
        }
        resultat += ligne + kFinLigne;
        ligne.clear();
        ligneOuverte = false;
    }
    if (ligneOuverte) {
        resultat += ligne + kFinLigne;
    }
    return resultat;
}
