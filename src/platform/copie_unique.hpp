// One running copy of the game per user and computer: two copies saving the same
// records would mix the pupils' reports up.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

#include <sys/types.h>

// The folders the lock may live in, most private first.
struct LieuxVerrou {
    QString execution;  // $XDG_RUNTIME_DIR; empty when unset
    QString maison;     // the user's home folder
    QString temporaire; // the temporary folder, shared by every account
};

class CopieUnique {
public:
    // An empty path guards nothing: the copy runs as if it were alone.
    explicit CopieUnique(const QString& cheminVerrou = cheminVerrouParDefaut());

    // True when no other copy holds the lock. A copy that crashed leaves a lock
    // whose process is gone; it is taken over at once.
    bool prend();

    static QString cheminVerrouParDefaut();

    // The lock's path in a folder that only `uid` can write: $XDG_RUNTIME_DIR when
    // it is such a folder (mode 0700), else ~/.cache/zapelo/, else a folder
    // zapelo-<uid> of the temporary folder; each made with mode 0700 when missing.
    // Empty when none is safe, for instance when another account made the last one
    // first: the game then plays without the guard rather than not at all.
    static QString cheminVerrou(const LieuxVerrou& lieux, uid_t uid);

private:
    std::unique_ptr<QLockFile> m_verrou;
};
