// The reading of a WAV header, byte by byte in little-endian order.
#include "entete_wav.hpp"

#include "fichiers.hpp"

#include <algorithm>

namespace {

// Only format code 1 passes Fn_EstPcmJouable. An extensible chunk first has its code replaced by
// its subformat's.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by every subformat GUID of the extensible format; its first
// four bytes hold the format code.
constexpr char kQueueGuid[] = "\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

// These are the fmt chunk fields read at offsets 0, 2, 4, 12 and 14 from its start.
struct Format {
    std::uint16_t code = 0;
    std::uint16_t canaux = 0;
    std::uint32_t frequence = 0;
    std::uint16_t alignement = 0; // bytes per frame
    std::uint16_t bits = 0;
};

// debut is the offset just past the chunk's 8-byte id and size.
struct Bloc {
    std::size_t debut = 0;
    std::size_t taille = 0; // what the file holds, at most what the chunk claims
};

// Reads little-endian by shifting in bytes from the last one down: 0x34 0x12 gives 0x1234. The
// caller must make sure the bytes lie inside octets.
std::uint32_t Fn_Lit(const std::string& octets, std::size_t position, int nombre) {
    std::uint32_t valeur = 0;
    for (int i = nombre - 1; i >= 0; --i) {
        valeur = (valeur << 8) | static_cast<unsigned char>(octets[position + i]);
    }
    return valeur;
}

std::uint16_t Fn_Lit16(const std::string& octets, std::size_t position) {
    return static_cast<std::uint16_t>(Fn_Lit(octets, position, 2));
}

std::uint32_t Fn_Lit32(const std::string& octets, std::size_t position) {
    return Fn_Lit(octets, position, 4);
}

// The format code of an extensible fmt chunk is that of its subformat GUID.
std::optional<std::uint16_t> Fn_CodeExtensible(const std::string& octets, const Bloc& fmt) {
    // The extensible chunk needs 40 bytes, with the GUID at offset 24. Its bytes 28..39 must match
    // the tail, and bytes 24..27 hold the code.
    constexpr std::size_t kTailleExtensible = 40;
    constexpr std::size_t kDebutGuid = 24;
    if (fmt.taille < kTailleExtensible ||
        octets.compare(fmt.debut + kDebutGuid + 4, 12, kQueueGuid, 12) != 0) {
        return std::nullopt;
    }
    const std::uint32_t code = Fn_Lit32(octets, fmt.debut + kDebutGuid);
    // A GUID whose first four bytes exceed 16 bits cannot carry a format code.
    if (code > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(code);
}

std::optional<Format> Fn_LitFormat(const std::string& octets, const Bloc& fmt) {
    // A fmt chunk under 16 bytes is truncated, and reading its fields would run past it.
    if (fmt.taille < 16) {
        return std::nullopt;
    }
    Format format;
    format.code = Fn_Lit16(octets, fmt.debut);
    format.canaux = Fn_Lit16(octets, fmt.debut + 2);
    format.frequence = Fn_Lit32(octets, fmt.debut + 4);
    format.alignement = Fn_Lit16(octets, fmt.debut + 12);
    format.bits = Fn_Lit16(octets, fmt.debut + 14);
    if (format.code == kFormatExtensible) {
        const auto code = Fn_CodeExtensible(octets, fmt);
        if (!code) {
            return std::nullopt;
        }
        format.code = *code;
    }
    return format;
}

bool Fn_EstPcmJouable(const Format& format) {
    const bool bitsConnus =
        format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
    // The alignment must equal the channels times the bytes per sample: 2 channels at 16 bits need
    // 4.
    return format.code == kFormatPcm && format.canaux > 0 && format.frequence > 0 && bitsConnus &&
           format.alignement == format.canaux * (format.bits / 8);
}

struct Blocs {
    std::optional<Bloc> fmt;
    std::optional<Bloc> data;
};

// The first fmt and data chunks, walking the chunks after "RIFF", size, "WAVE".
Blocs Fn_TrouveBlocs(const std::string& octets) {
    Blocs blocs;
    // Starts at offset 12, past "RIFF", the size and "WAVE". The position is 64-bit so that a huge
    // claimed size cannot wrap it back into the file.
    std::uint64_t position = 12;
    while (position + 8 <= octets.size()) {
        const std::size_t debut = static_cast<std::size_t>(position) + 8;
        const std::uint32_t annonce = Fn_Lit32(octets, debut - 4);
        // The size is clamped to what remains. A data chunk claiming 1000 bytes with 600 left gets
        // 600.
        const Bloc bloc{debut, std::min<std::size_t>(annonce, octets.size() - debut)};
        const std::string id = octets.substr(debut - 8, 4);
        // Only the first chunk of each kind is kept; later duplicates are walked past.
        if (id == "fmt " && !blocs.fmt) {
            blocs.fmt = bloc;
        } else if (id == "data" && !blocs.data) {
            blocs.data = bloc;
        }
        // An odd size is followed by one pad byte. A chunk at 12 claiming 5 makes the next start
        // at 12+8+5+1 = 26.
        position = debut + std::uint64_t{annonce} + (annonce & 1u);
    }
    return blocs;
}

std::chrono::milliseconds Fn_DureeArrondieAuDessus(std::uint64_t trames, std::uint32_t frequence) {
    // The division rounds up: 22051 frames at 44100 Hz are 500.02 ms and give 501.
    return std::chrono::milliseconds((trames * 1000 + frequence - 1) / frequence);
}

} // namespace

std::optional<EnteteWav> Fn_LitEnteteWav(const std::string& octets) {
    if (octets.size() < 12 || octets.compare(0, 4, "RIFF") != 0 ||
        octets.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    const Blocs blocs = Fn_TrouveBlocs(octets);
    if (!blocs.fmt || !blocs.data) {
        return std::nullopt;
    }
    const auto format = Fn_LitFormat(octets, *blocs.fmt);
    if (!format || !Fn_EstPcmJouable(*format)) {
        return std::nullopt;
    }
    // Only whole frames count, and a trailing partial frame is dropped. With 10 bytes and an
    // alignment of 4 that is 2 frames, 8 bytes. Fn_EstPcmJouable has already made the alignment
    // nonzero.
    const std::uint64_t trames = blocs.data->taille / format->alignement;
    EnteteWav entete;
    entete.canaux = format->canaux;
    entete.frequence = format->frequence;
    entete.bits = format->bits;
    entete.debutDonnees = blocs.data->debut;
    entete.tailleDonnees = static_cast<std::size_t>(trames * format->alignement);
    entete.duree = Fn_DureeArrondieAuDessus(trames, format->frequence);
    return entete;
}

std::optional<std::string> Fn_LitFichierWav(const std::string& chemin) {
    // Any outcome other than Lu gives nothing.
    auto lu = Fn_LitFichierRegulier(chemin, kGenreSon);
    if (lu.issue != IssueLecture::Lu) {
        return std::nullopt;
    }
    return std::move(lu.octets);
}
