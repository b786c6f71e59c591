// Where the running copy's lock lives on POSIX systems, and what it is named.
#pragma once

#include "copie_unique.hpp"

#include <QString>

#include <sys/types.h>

// The folders the lock may live in, most private first.
struct LieuxVerrou {
    QString execution;  // the account's runtime folder (/run/user/<uid>)
    QString maison;     // the account's home folder
    QString temporaire; // the temporary folder, shared by every account
};

// The folders of the account `uid`, from the system's user database and never from
// the environment: a copy started with another $HOME, $XDG_RUNTIME_DIR or $TMPDIR
// finds the same lock, and no second copy runs beside the first.
LieuxVerrou Fn_LieuxVerrou(uid_t uid);

// The graphical session a lock per session is keyed by: XDG_SESSION_ID, else the
// display without its screen (":71" and ":71.0" are one session), else the Wayland
// display; empty when none is named.
QString Fn_SessionGraphique(const QString& identifiant, const QString& ecran,
                            const QString& ecranWayland);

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
