// The Windows sound player: the WAV goes out through the multimedia API's wave
// output, while the waits come from the WAV header like those of every player of
// the game.
#pragma once

#include "son_cadence.hpp"
#include "son_winmm_lecture.hpp"

#include <atomic>
#include <memory>

class LecteurSonWinmm : public LecteurSonCadence {
public:
    LecteurSonWinmm() = default;

protected:
    void demarre(const std::string& chemin, Attente attente, const std::string& octets,
                 const EnteteWav& entete) override;
    void bip(const std::string& chemin, Attente attente) override;

private:
    std::atomic<bool> m_sansSortieDit{false};
    // Last: a sound still playing stops before what it uses goes.
    std::unique_ptr<LectureWinmm> m_lecture;
};
