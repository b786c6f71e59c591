// The game's sounds behind a small interface: the windows receive a LecteurSon&
// from the composition root, the real one on a desktop and a silent one in tests.
#pragma once

#include <string>

enum class Attente {
    // The caller is held until the sound's end, its length read from the WAV header;
    // repaints and timers go on meanwhile; clicks and keys made meanwhile are dropped.
    JusquAuBout,
    // The sound starts and the caller goes on at once.
    SansAttendre,
};

class LecteurSon {
public:
    virtual ~LecteurSon() = default;

    // Plays the WAV file at a native path (UTF-8). Starting a sound stops the one
    // still playing. A missing or broken file gives the system's beep and no wait.
    virtual void joue(const std::string& chemin, Attente attente) = 0;
};
