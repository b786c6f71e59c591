// The lock of the running copy, in the temporary folder, named after the user.
#include "copie_unique.hpp"

#include <QDir>

#include <unistd.h>

CopieUnique::CopieUnique(const QString& cheminVerrou) : m_verrou(cheminVerrou) {
    // A lock is stale only when its process is gone, never because of its age.
    m_verrou.setStaleLockTime(0);
}

bool CopieUnique::prend() {
    return m_verrou.tryLock(100);
}

QString CopieUnique::Fn_CheminVerrouParDefaut() {
    // The temporary folder may be shared by every user of the computer; $USER may be unset.
    return QDir::temp().filePath(QStringLiteral("zapelo-%1.lock").arg(::getuid()));
}
