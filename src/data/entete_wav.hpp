// The header of a WAV sound: its PCM format, where its samples lie and how long it plays.
// The game paces its checks on this length, never on an audio device's word.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct EnteteWav {
    std::uint16_t canaux = 0;
    std::uint32_t frequence = 0; // frames per second
    std::uint16_t bits = 0;      // per sample: 8, 16, 24 or 32
    std::size_t debutDonnees = 0;
    // Sample bytes really present in the file, in whole frames.
    std::size_t tailleDonnees = 0;
    // Rounded up, so that waiting this long never cuts the sound's end.
    std::chrono::milliseconds duree{0};
};

// The header of the bytes of a RIFF/WAVE file holding integer PCM. Chunks may
// come in any order; odd-sized chunks are padded. A data chunk that claims more
// than the file holds plays what is there. Nothing for anything else: not
// RIFF/WAVE, no fmt or no data chunk, a truncated fmt chunk, a compressed or
// floating-point format, or an inconsistent one.
std::optional<EnteteWav> Fn_LitEnteteWav(const std::string& octets);

// The bytes of a sound file at a native path; nothing when it is missing, is
// not a regular file, cannot be read or is larger than a sound of ours (kGenreSon).
std::optional<std::string> Fn_LitFichierWav(const std::string& chemin);
