// Windows-1252 tables and conversions.
#include "cp1252.hpp"

#include <algorithm>
#include <array>

namespace {

// 0x80-0x9F are where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every code point that comes from the Windows-1252 table is below 0x10000, so three bytes at most
// are needed; for example, 0xE9 gives C3 A9 and 0x20AC gives E2 82 AC.
void AjouteUtf8(std::string& sortie, char32_t point) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Decodes one UTF-8 sequence at position i, advancing i; nothing when malformed.
std::optional<char32_t> LitUtf8(const std::string& texte, std::size_t& i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char tete = octet(i);
    int suite = 0;
    char32_t point = 0;
    if (tete < 0x80) {
        ++i;
        return tete;
    }
    // The lead byte's high bits give how many continuation bytes follow (1 to 3), and its low bits
    // start the code point; a stray continuation byte or a lead of 0xF8 or above is malformed.
    if ((tete & 0xE0) == 0xC0) {
        suite = 1;
        point = tete & 0x1F;
    } else if ((tete & 0xF0) == 0xE0) {
        suite = 2;
        point = tete & 0x0F;
    } else if ((tete & 0xF8) == 0xF0) {
        suite = 3;
        point = tete & 0x07;
    } else {
        return std::nullopt;
    }
    // Rejects a sequence cut short: with a two-byte lead at the last byte, i + 1 equals the size.
    if (i + suite >= texte.size()) {
        return std::nullopt;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char c = octet(i + k);
        if ((c & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits; for example, C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9.
        point = (point << 6) | (c & 0x3F);
    }
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (C0 80 decodes to 0, below the two-byte minimum of 0x80), values past
    // 0x10FFFF and UTF-16 surrogates.
    if (point < kMinimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    // i moves only on success, so after a failure it still points at the bad sequence.
    i += suite + 1;
    return point;
}

// The base letter of an accented lower-case letter, for sorting.
unsigned char Fn_LettreDeBase(unsigned char c) {
    // Ranges of lower-case Windows-1252 letters and the base letter each one folds to; 0x9A and
    // 0x9E are š and ž.
    static constexpr struct {
        unsigned char premier, dernier;
        char base;
    } kPlages[] = {{0xE0, 0xE5, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'},
                   {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'}, {0xF9, 0xFC, 'u'}, {0xFD, 0xFD, 'y'},
                   {0xFF, 0xFF, 'y'}, {0x9A, 0x9A, 's'}, {0x9E, 0x9E, 'z'}};
    for (const auto& plage : kPlages) {
        if (c >= plage.premier && c <= plage.dernier) {
            return static_cast<unsigned char>(plage.base);
        }
    }
    return c;
}

std::string Fn_CleDeTri(const std::string& texte) {
    // Lower case comes first so that capitals fold too: É becomes é, and then e.
    std::string cle = Fn_MinusculesCp1252(texte);
    for (char& c : cle) {
        c = static_cast<char>(Fn_LettreDeBase(static_cast<unsigned char>(c)));
    }
    return cle;
}

} // namespace

char32_t Fn_Cp1252VersUnicode(unsigned char octet) {
    if (octet >= 0x80 && octet < 0xA0) {
        // Only 0x80 to 0x9F need the table; every other byte has the same value as its code point.
        return kPlage80[octet - 0x80];
    }
    return octet;
}

std::optional<unsigned char> Fn_UnicodeVersCp1252(char32_t point) {
    // ASCII and 0xA0 to 0xFF are the same in both; anything else is looked up in the table, so
    // U+20AC gives 0x80.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) {
        return static_cast<unsigned char>(point);
    }
    for (std::size_t k = 0; k < kPlage80.size(); ++k) {
        if (kPlage80[k] == point) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return std::nullopt;
}

std::string Fn_Cp1252VersUtf8(const std::string& texte) {
    std::string sortie;
    // Only a capacity hint, since one byte can take one to three UTF-8 bytes.
    sortie.reserve(texte.size() * 2);
    for (const char c : texte) {
        AjouteUtf8(sortie, Fn_Cp1252VersUnicode(static_cast<unsigned char>(c)));
    }
    return sortie;
}

std::optional<std::string> Fn_Utf8VersCp1252(const std::string& utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto point = LitUtf8(utf8, i);
        // One malformed sequence or one character outside Windows-1252 fails the whole text, and
        // no partial result comes back.
        if (!point) {
            return std::nullopt;
        }
        const auto octet = Fn_UnicodeVersCp1252(*point);
        if (!octet) {
            return std::nullopt;
        }
        sortie += static_cast<char>(*octet);
    }
    return sortie;
}

bool Fn_EstUtf8(const std::string& texte) {
    for (std::size_t i = 0; i < texte.size();) {
        // An empty text has no sequence to fail, so it counts as UTF-8.
        if (!LitUtf8(texte, i)) {
            return false;
        }
    }
    return true;
}

unsigned char Fn_MinusculeCp1252(unsigned char octet) {
    if (octet >= 'A' && octet <= 'Z') {
        return octet + 0x20;
    }
    // Latin-1 capitals À..Þ, except the multiplication sign.
    if (octet >= 0xC0 && octet <= 0xDE && octet != 0xD7) {
        // 0xC0 À becomes 0xE0 à, while ß at 0xDF lies outside the range and stays as it is.
        return octet + 0x20;
    }
    switch (octet) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        // Š at 0x8A becomes š at 0x9A.
        return octet + 0x10;
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return octet;
    }
}

std::string Fn_MinusculesCp1252(std::string texte) {
    for (char& c : texte) {
        c = static_cast<char>(Fn_MinusculeCp1252(static_cast<unsigned char>(c)));
    }
    return texte;
}

int Fn_CompareSansCasse(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = Fn_MinusculeCp1252(static_cast<unsigned char>(a[i]));
        const int cb = Fn_MinusculeCp1252(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            // The first folded byte that differs decides, compared as an unsigned value.
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // When the texts match up to the shorter length, the shorter sorts first, so "abc" comes
    // before "ABCD".
    return a.size() < b.size() ? -1 : 1;
}

CleAlphabetique Fn_CleAlphabetique(const std::string& texte) {
    // The base-letter key compares first and the lower-case text breaks ties, so words that differ
    // only in accents still get an order.
    return {Fn_CleDeTri(texte), Fn_MinusculesCp1252(texte)};
}

// The keys are the order: both of their texts are in lower case already, so that
// comparing them byte by byte is comparing without regard to case.
int Fn_CompareAlphabetique(const std::string& a, const std::string& b) {
    // For example, "été" and "ete" share the key ete; then é (0xE9) is above e, so "été" comes
    // after "ete" and the result is 1.
    const auto ordre = Fn_CleAlphabetique(a) <=> Fn_CleAlphabetique(b);
    return ordre < 0 ? -1 : ordre > 0 ? 1 : 0;
}
