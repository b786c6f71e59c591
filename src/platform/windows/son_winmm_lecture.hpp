// One sound going out through Windows' wave output, on its own thread so that
// neither the game nor the wait ever depends on the device: stopping it returns
// within a few milliseconds, even when the device is slow, busy or missing.
#pragma once

#include "entete_wav.hpp"

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

class LectureWinmm {
public:
    // `echantillons`: the data chunk's bytes, whole frames only. `sansSortieDit`
    // is set once a missing output has been reported, so that it is said once only;
    // `signaleSortie` is told, for each sound, whether no device could be opened.
    LectureWinmm(const EnteteWav& entete, std::string echantillons,
                 std::atomic<bool>& sansSortieDit, std::function<void(bool)> signaleSortie);
    // Stops the sound if it is still playing.
    ~LectureWinmm() = default;

private:
    void joue(std::stop_token arret);

    const EnteteWav m_entete;
    // Read by the device while the sound plays: the buffer stays put until the
    // thread has taken it back.
    std::string m_echantillons;
    std::atomic<bool>& m_sansSortieDit;
    const std::function<void(bool)> m_signaleSortie;
    // Last member: the thread starts once everything it reads is in place, and
    // its destruction (stop, then join) comes first.
    std::jthread m_fil;
};
