// One running copy of the game per user and computer: two copies saving the same
// records would mix the pupils' reports up.
#pragma once

#include <QLockFile>
#include <QString>

class CopieUnique {
public:
    explicit CopieUnique(const QString& cheminVerrou = Fn_CheminVerrouParDefaut());

    // True when no other copy holds the lock. A copy that crashed leaves a lock
    // whose process is gone; it is taken over at once.
    bool prend();

    static QString Fn_CheminVerrouParDefaut();

private:
    QLockFile m_verrou;
};
