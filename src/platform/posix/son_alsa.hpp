// The desktop's sound player: the WAV goes out through the system's ALSA output
// (which the sound server of the desktop takes over), while the waits come from
// the WAV header like those of every player of the game.
#pragma once

#include "son_alsa_lecture.hpp"
#include "son_cadence.hpp"

#include <atomic>
#include <memory>

class LecteurSonAlsa : public LecteurSonCadence {
public:
    // Loads nothing yet: the audio library is looked for at the first sound.
    LecteurSonAlsa() = default;

protected:
    void demarre(const std::string& chemin, Attente attente, const std::string& octets,
                 const EnteteWav& entete) override;
    void bip(const std::string& chemin, Attente attente) override;

private:
    // The library, looked for at the first sound; nullptr once it was not found.
    const BibliothequeAlsa* alsa();

    std::unique_ptr<BibliothequeAlsa> m_alsa;
    bool m_alsaCherchee = false;
    std::atomic<bool> m_sansSortieDit{false};
    // Last: a sound still playing stops before what it uses goes.
    std::unique_ptr<LectureAlsa> m_lecture;
};
