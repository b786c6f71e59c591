// The disk faults that the reliability tests impose on a folder: frozen so that
// nothing can be created in it, or a small file system that fills up. Each is
// undone when its object goes, and says why it could not be made (the test then
// skips with that reason). Most need root; they are tried in the order that
// disturbs the machine least.
#pragma once

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Gives the test process mounts of its own, so that a test that dies leaves none
// behind. Only works before the first thread starts: call it first in main().
inline void IsoleLesMontages() {
    if (::unshare(CLONE_NEWNS) == 0) {
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    }
}

inline std::string Fn_RaisonSysteme(int erreur) {
    return std::strerror(erreur);
}

// Whether a new file can be made in the folder; the probe is removed at once.
inline bool Fn_PeutCreer(const std::string& dossier) {
    const std::string sonde = dossier + "/.sonde-ecriture";
    const int fd = ::open(sonde.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(sonde.c_str());
    return true;
}

// A folder in which nothing can be created, renamed or removed any more.
class DossierFige {
public:
    explicit DossierFige(std::string dossier) : m_dossier(std::move(dossier)) {
        if (::geteuid() != 0) {
            essaie("chmod 0555",
                   [this] { return m_protege = ::chmod(m_dossier.c_str(), 0555) == 0; });
            return;
        }
        // Root writes through permissions: the immutable flag, else a read-only bind mount.
        essaie("chattr +i", [this] { return changeImmuable(true); });
        essaie("montage lié en lecture seule", [this] { return lieEnLectureSeule(); });
    }
    ~DossierFige() { defait(); }
    DossierFige(const DossierFige&) = delete;
    DossierFige& operator=(const DossierFige&) = delete;

    bool fige() const { return !m_methode.empty(); }
    const std::string& methode() const { return m_methode; }
    const std::string& pourquoiPas() const { return m_pourquoiPas; }

    void defait() {
        if (m_protege) {
            ::chmod(m_dossier.c_str(), 0755);
            m_protege = false;
        }
        if (m_immuable) {
            changeImmuable(false);
        }
        if (m_monte) {
            ::umount2(m_dossier.c_str(), MNT_DETACH);
            m_monte = false;
        }
        m_methode.clear();
    }

private:
    template <typename Action> void essaie(const char* methode, Action action) {
        if (fige()) {
            return;
        }
        errno = 0;
        const bool fait = action();
        const int erreur = errno;
        if (fait && !Fn_PeutCreer(m_dossier)) {
            m_methode = methode;
            return;
        }
        defait();
        m_pourquoiPas += std::string(m_pourquoiPas.empty() ? "" : "; ") + methode + ": " +
                         (fait ? "le dossier accepte encore un fichier" : Fn_RaisonSysteme(erreur));
    }

    bool changeImmuable(bool immuable) {
        const int fd = ::open(m_dossier.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return false;
        }
        int drapeaux = 0;
        bool fait = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
        if (fait) {
            drapeaux = immuable ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
            fait = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
        }
        const int erreur = errno;
        ::close(fd);
        errno = erreur;
        m_immuable = fait && immuable;
        return fait;
    }

    bool lieEnLectureSeule() {
        if (::mount(m_dossier.c_str(), m_dossier.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return false;
        }
        m_monte = true;
        return ::mount(nullptr, m_dossier.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

    std::string m_dossier;
    std::string m_methode;
    std::string m_pourquoiPas;
    bool m_protege = false;
    bool m_immuable = false;
    bool m_monte = false;
};

// A small tmpfs mounted over a folder (whose files it hides until it goes), that
// the test can fill to the last byte.
class PetitDisque {
public:
    PetitDisque(std::string dossier, const char* taille) : m_dossier(std::move(dossier)) {
        const std::string options = std::string("size=") + taille;
        if (::mount("tmpfs", m_dossier.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) ==
            0) {
            m_monte = true;
        } else {
            m_pourquoiPas = "montage d'un tmpfs impossible : " + Fn_RaisonSysteme(errno);
        }
    }
    ~PetitDisque() {
        if (m_monte) {
            ::umount2(m_dossier.c_str(), MNT_DETACH);
        }
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;

    bool monte() const { return m_monte; }
    const std::string& pourquoiPas() const { return m_pourquoiPas; }

    // Writes a filler file until the file system refuses one more byte.
    void remplit() const {
        std::ofstream bourrage(m_dossier + "/bourrage", std::ios::binary);
        const std::string bloc(4096, 'x');
        while (bourrage.write(bloc.data(), static_cast<std::streamsize>(bloc.size())).flush()) {
        }
        bourrage.close();
        std::ofstream reste(m_dossier + "/bourrage2", std::ios::binary);
        while (reste.put('x').flush()) {
        }
    }

private:
    std::string m_dossier;
    std::string m_pourquoiPas;
    bool m_monte = false;
};
