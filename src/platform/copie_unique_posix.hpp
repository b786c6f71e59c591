// Where the running copy's lock lives on POSIX systems, and what it is named.
#pragma once

#include "copie_unique.hpp"

#include <QString>

#include <sys/types.h>

// The folders the lock may live in, most private first.
struct LieuxVerrou {
    QString execution;  // $XDG_RUNTIME_DIR; empty when unset
    QString maison;     // the user's home folder
    QString temporaire; // the temporary folder, shared by every account
};

// The lock's file name: the computer's name (a home folder on the network is the
// same on every computer, and each counts its own copy), then the graphical
// session's (XDG_SESSION_ID, else the display) for the session's scope. A session
// that names neither counts per computer.
QString Fn_NomVerrou(PorteeVerrou portee, const QString& poste, const QString& session);

// The path of the lock `nom` in a folder that only `uid` can write: $XDG_RUNTIME_DIR
// when it is such a folder (mode 0700), else ~/.cache/zapelo/, else a folder
// zapelo-<uid> of the temporary folder; each made with mode 0700 when missing.
// Empty when none is safe, for instance when another account made the last one
// first.
QString Fn_CheminVerrou(const LieuxVerrou& lieux, uid_t uid, const QString& nom);
