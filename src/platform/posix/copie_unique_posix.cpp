// The lock of the running copy on POSIX systems: an advisory lock (flock) on a file
// in a folder of the user's own, which the kernel drops when the process ends.
#include "copie_unique_posix.hpp"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder itself (not a link to one), owned by `uid`, and without any of the
// `interdits` permission bits, so that no other account can put a lock in it.
bool Fn_EstAuSeulUtilisateur(const QString& dossier, uid_t uid, mode_t interdits) {
    struct stat etat {};
    return !dossier.isEmpty() && ::lstat(QFile::encodeName(dossier).constData(), &etat) == 0 &&
           S_ISDIR(etat.st_mode) && etat.st_uid == uid && (etat.st_mode & interdits) == 0;
}

// Makes the folder with mode 0700 when it is missing, then checks it.
bool Fn_DossierPrive(const QString& dossier, uid_t uid) {
    ::mkdir(QFile::encodeName(dossier).constData(), 0700);
    return Fn_EstAuSeulUtilisateur(dossier, uid, S_IWGRP | S_IWOTH);
}

// A part of a file name: letters, digits, "-", "." and "_" kept, anything else "_".
QString Fn_PartieDeNom(const QString& texte) {
    QString partie;
    for (const QChar c : texte) {
        const bool garde = (c.unicode() < 128 && c.isLetterOrNumber()) || c == '-' || c == '.';
        partie += garde ? c : QChar('_');
    }
    return partie;
}

} // namespace

struct CopieUnique::Verrou {
    explicit Verrou(int descripteur) : fd(descripteur) {}
    ~Verrou() { ::close(fd); }
    int fd;
};

CopieUnique::CopieUnique(const QString& cheminVerrou) : m_chemin(cheminVerrou) {}

CopieUnique::~CopieUnique() = default;

bool CopieUnique::prend() {
    if (m_chemin.isEmpty() || m_verrou) {
        return true;
    }
    const QByteArray natif = QFile::encodeName(m_chemin);
    // Never through a link, never waiting on a pipe; a lock file left read-only is
    // locked through a read-only descriptor.
    constexpr int kCommun = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(natif.constData(), O_RDWR | O_CREAT | kCommun, 0600);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(natif.constData(), O_RDONLY | kCommun);
    }
    struct stat etat {};
    if (fd >= 0 && (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        // Only this account can write the lock's folder: what stands there is its
        // own doing. The pupil plays unguarded rather than not at all.
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int erreur = errno;
        ::close(fd);
        // A file system without locks (ENOLCK) guards nothing: the pupil plays.
        return erreur != EWOULDBLOCK;
    }
    m_verrou = std::make_unique<Verrou>(fd);
    return true;
}

QString CopieUnique::cheminVerrouParDefaut(PorteeVerrou portee) {
    const QString session =
        Fn_SessionGraphique(qEnvironmentVariable("XDG_SESSION_ID"), qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY"));
    return Fn_CheminVerrou(Fn_LieuxVerrou(::getuid()), ::getuid(),
                           Fn_NomVerrou(portee, QSysInfo::machineHostName(), session));
}

LieuxVerrou Fn_LieuxVerrou(uid_t uid) {
    LieuxVerrou lieux{QStringLiteral("/run/user/%1").arg(uid), {}, QStringLiteral("/tmp")};
    if (const passwd* compte = ::getpwuid(uid)) {
        lieux.maison = QFile::decodeName(compte->pw_dir);
    }
    return lieux;
}

QString Fn_SessionGraphique(const QString& identifiant, const QString& ecran,
                            const QString& ecranWayland) {
    if (!identifiant.isEmpty()) {
        return identifiant;
    }
    if (ecran.isEmpty()) {
        return ecranWayland;
    }
    // "hote:71.0": the screen follows the display's number after a dot.
    const qsizetype deuxPoints = ecran.lastIndexOf(':');
    const qsizetype point = ecran.indexOf('.', deuxPoints + 1);
    return point < 0 ? ecran : ecran.left(point);
}

QString Fn_NomVerrou(PorteeVerrou portee, const QString& poste, const QString& session) {
    QString nom = "zapelo-" + Fn_PartieDeNom(poste);
    if (portee == PorteeVerrou::Session && !session.isEmpty()) {
        nom += "-session-" + Fn_PartieDeNom(session);
    }
    return nom + ".lock";
}

QString Fn_CheminVerrou(const LieuxVerrou& lieux, uid_t uid, const QString& nom) {
    // Not a guessable name in the shared temporary folder itself: any account could
    // make it first and keep this one from ever starting.
    if (Fn_EstAuSeulUtilisateur(lieux.execution, uid, S_IRWXG | S_IRWXO)) {
        return QDir(lieux.execution).filePath(nom);
    }
    if (!lieux.maison.isEmpty()) {
        const QString cache = lieux.maison + "/.cache";
        ::mkdir(QFile::encodeName(cache).constData(), 0700);
        if (Fn_DossierPrive(cache + "/zapelo", uid)) {
            return QDir(cache + "/zapelo").filePath(nom);
        }
    }
    const QString temporaire = lieux.temporaire + "/zapelo-" + QString::number(uid);
    if (!lieux.temporaire.isEmpty() && Fn_DossierPrive(temporaire, uid)) {
        return QDir(temporaire).filePath(nom);
    }
    return {};
}
