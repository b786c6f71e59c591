// The few functions of the system's ALSA library that the sound player needs,
// found at run time: the game neither links nor loads any audio library until
// its first sound, and still runs (silently) on a machine without one.
#pragma once

#include <QLibrary>

#include <memory>

// An open output: ALSA's opaque snd_pcm_t, only ever handled by pointer.
struct PcmAlsa;

class BibliothequeAlsa {
public:
    // The library loaded; nullptr when the machine has none.
    static std::unique_ptr<BibliothequeAlsa> charge();

    // The values below are ALSA's own, fixed by its binary interface.
    static constexpr int kSortie = 0;      // SND_PCM_STREAM_PLAYBACK
    static constexpr int kNonBloquant = 1; // SND_PCM_NONBLOCK
    static constexpr int kEntrelace = 3;   // SND_PCM_ACCESS_RW_INTERLEAVED
    static constexpr int kU8 = 1;          // SND_PCM_FORMAT_U8
    static constexpr int kS16 = 2;         // SND_PCM_FORMAT_S16_LE
    static constexpr int kS32 = 10;        // SND_PCM_FORMAT_S32_LE
    static constexpr int kS24Sur3 = 32;    // SND_PCM_FORMAT_S24_3LE

    int (*ouvre)(PcmAlsa** pcm, const char* nom, int flux, int mode) = nullptr;
    int (*regle)(PcmAlsa* pcm, int format, int acces, unsigned canaux, unsigned frequence,
                 int reechantillonne, unsigned latenceUs) = nullptr;
    long (*ecrit)(PcmAlsa* pcm, const void* trames, unsigned long nombre) = nullptr;
    int (*reprend)(PcmAlsa* pcm, int erreur, int silencieux) = nullptr;
    int (*lance)(PcmAlsa* pcm) = nullptr;
    int (*retard)(PcmAlsa* pcm, long* trames) = nullptr;
    int (*abandonne)(PcmAlsa* pcm) = nullptr;
    int (*ferme)(PcmAlsa* pcm) = nullptr;

private:
    BibliothequeAlsa() = default;
    bool resout();

    QLibrary m_bibliotheque;
};
