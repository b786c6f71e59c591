// One running copy of the game per account and computer, or per graphical session
// where the teacher set it so: two copies saving the same records would mix the
// pupils' reports up. The lock is the system's own, held for the life of the copy
// (src/platform/posix/ and src/platform/windows/).
#pragma once

#include <QString>

#include <memory>
#include <string>

// What one running copy is counted per.
enum class PorteeVerrou {
    // One copy per account and computer: the default.
    Poste,
    // One copy per graphical session: on a terminal server, the thin clients logged
    // in under one class account each play, and no session runs two copies.
    Session,
};

// The setting "verrou" of the installation's settings file: "session" keys the
// lock by the graphical session; anything else leaves the default.
inline PorteeVerrou Fn_PorteeVerrou(const std::string& reglage) {
    return reglage == "session" ? PorteeVerrou::Session : PorteeVerrou::Poste;
}

class CopieUnique {
public:
    // The lock of this account on this computer, or of this graphical session; empty
    // when the system offers no safe place for it (the game then plays unguarded
    // rather than not at all).
    static QString cheminVerrouParDefaut(PorteeVerrou portee = PorteeVerrou::Poste);
    // An empty name guards nothing: the copy runs as if it were alone.
    explicit CopieUnique(const QString& cheminVerrou = cheminVerrouParDefaut());
    ~CopieUnique();
    CopieUnique(const CopieUnique&) = delete;
    CopieUnique& operator=(const CopieUnique&) = delete;

    // True when no other running copy holds the lock, which this one then holds
    // until it goes. The lock ends with its process, however it ends: a file left by
    // a copy that crashed, or by another computer, never refuses a start.
    bool prend();

private:
    struct Verrou;
    QString m_chemin;
    std::unique_ptr<Verrou> m_verrou;
};
