// What the running copy's lock is named on Windows: a named mutex of the kernel.
#pragma once

#include "copie_unique.hpp"

#include <QString>

// The lock of the account `sid` (its security identifier, "S-1-5-21-..."): in the
// machine-wide namespace, one copy per account and computer whatever the session;
// in the session's own namespace for the terminal server's setting.
QString Fn_NomMutex(PorteeVerrou portee, const QString& sid);

// The kernel object's name for a lock's name: a name in the machine's or the
// session's namespace ("Global\", "Local\") is kept; any other (a file path a caller
// gave) becomes a name of the session's namespace, its backslashes, which an object
// name may not hold, made "_".
QString Fn_NomObjetVerrou(const QString& nom);
