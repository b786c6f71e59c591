// The lock of the running copy, in a folder of the user's own.
#include "copie_unique.hpp"

#include <QDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNomVerrou = QStringLiteral("zapelo.lock");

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

// $HOME, else the home folder the system gives the user.
QString Fn_Maison() {
    QString maison = qEnvironmentVariable("HOME");
    if (maison.isEmpty()) {
        if (const passwd* compte = ::getpwuid(::getuid())) {
            maison = QFile::decodeName(compte->pw_dir);
        }
    }
    return maison;
}

} // namespace

CopieUnique::CopieUnique(const QString& cheminVerrou) {
    if (cheminVerrou.isEmpty()) {
        return;
    }
    m_verrou = std::make_unique<QLockFile>(cheminVerrou);
    // A lock is stale only when its process is gone, never because of its age.
    m_verrou->setStaleLockTime(0);
}

bool CopieUnique::prend() {
    return !m_verrou || m_verrou->tryLock(100);
}

QString CopieUnique::cheminVerrouParDefaut() {
    return cheminVerrou({qEnvironmentVariable("XDG_RUNTIME_DIR"), Fn_Maison(), QDir::tempPath()},
                        ::getuid());
}

QString CopieUnique::cheminVerrou(const LieuxVerrou& lieux, uid_t uid) {
    // Not a guessable name in the shared temporary folder itself: any account could
    // make it first and keep this one from ever starting.
    if (Fn_EstAuSeulUtilisateur(lieux.execution, uid, S_IRWXG | S_IRWXO)) {
        return QDir(lieux.execution).filePath(kNomVerrou);
    }
    if (!lieux.maison.isEmpty()) {
        const QString cache = lieux.maison + "/.cache";
        ::mkdir(QFile::encodeName(cache).constData(), 0700);
        if (Fn_DossierPrive(cache + "/zapelo", uid)) {
            return QDir(cache + "/zapelo").filePath(kNomVerrou);
        }
    }
    const QString temporaire = lieux.temporaire + "/zapelo-" + QString::number(uid);
    if (!lieux.temporaire.isEmpty() && Fn_DossierPrive(temporaire, uid)) {
        return QDir(temporaire).filePath(kNomVerrou);
    }
    return {};
}
