// WAV files made by the tests themselves: silence of a known length.
#pragma once

#include <cstdint>
#include <string>

// A little-endian number on `octets` bytes.
inline std::string Le(std::uint32_t valeur, int octets) {
    std::string texte;
    for (int i = 0; i < octets; ++i) {
        texte += static_cast<char>((valeur >> (8 * i)) & 0xFF);
    }
    return texte;
}

// Silence, 16-bit mono at 8000 Hz.
inline std::string WavSilence(int ms) {
    const std::string donnees(static_cast<std::size_t>(ms) * 8 * 2, '\0');
    const std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(8000, 4) + Le(16000, 4) +
                            Le(2, 2) + Le(16, 2);
    const std::string blocs = fmt + "data" + Le(static_cast<std::uint32_t>(donnees.size()), 4);
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + blocs.size() + donnees.size()), 4) + "WAVE" +
           blocs + donnees;
}
