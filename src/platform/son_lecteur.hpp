// The game's sounds behind a small interface: the windows receive a LecteurSon&
// from the composition root, the real one on a desktop and a silent one in tests.
#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <string>

// Whether what comes after a sound waits for its end. The player never holds its
// caller: it says how long the wait is, and the board runs its next step then.
enum class Attente {
    // The next step waits for the sound's end, its length read from the WAV header.
    JusquAuBout,
    // The next step comes at once.
    SansAttendre,
};

class LecteurSon : public QObject {
    Q_OBJECT
public:
    ~LecteurSon() override = default;

    // Starts the WAV file at a native path (UTF-8) and returns at once, with how long
    // the next step waits: the sound's length for JusquAuBout, zero otherwise. Starting
    // a sound stops the one still playing. A missing or broken file gives the system's
    // beep and no wait.
    virtual std::chrono::milliseconds joue(const std::string& chemin, Attente attente) = 0;

    // Whether the last sound found no output device that could be opened (none is
    // connected, the system has no sound, or another program holds it): the game then
    // plays in silence, at the same pace. False until a sound has tried.
    bool sansSortie() const { return m_sansSortie; }

signals:
    // When sansSortie() changes. Sent from whichever thread learnt it: a window
    // connected to it is told on its own thread.
    void sortieChangee(bool sansSortie);

protected:
    // What every player says of each sound it tries to send out, from any thread:
    // true when no output device could be opened for it. Each implementation (ALSA
    // here, winmm on Windows) calls it.
    void signaleSortie(bool sansSortie);

private:
    std::atomic<bool> m_sansSortie{false};
};
