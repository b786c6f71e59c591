// Windows-1252: the byte encoding of every text inside the game, and the
// conversions to Unicode used at the window and file-name edges.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Unicode code point of a Windows-1252 byte; bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t Fn_Cp1252VersUnicode(unsigned char octet);

// The Windows-1252 byte of a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> Fn_UnicodeVersCp1252(char32_t point);

std::string Fn_Cp1252VersUtf8(const std::string& texte);

// Nothing when the UTF-8 is malformed or holds a character that Windows-1252 cannot hold.
std::optional<std::string> Fn_Utf8VersCp1252(const std::string& utf8);

// Whether the bytes are well-formed UTF-8 (plain ASCII is).
bool Fn_EstUtf8(const std::string& texte);

// Lower case by the Windows-1252 rules: A-Z, the accented capitals of Latin-1,
// and Š Œ Ž Ÿ (0x8A 0x8C 0x8E 0x9F).
unsigned char Fn_MinusculeCp1252(unsigned char octet);
std::string Fn_MinusculesCp1252(std::string texte);

// Case-insensitive ordering of two Windows-1252 texts, byte by byte after lower-casing.
int Fn_CompareSansCasse(const std::string& a, const std::string& b);

// The order of a sorted list: alphabetical as a French reader expects it, without
// regard to case; accented letters sort with their base letter (e, é, è before f),
// and only texts equal on that account are ordered by their accents.
int Fn_CompareAlphabetique(const std::string& a, const std::string& b);

// What Fn_CompareAlphabetique compares, made once per text: a sort of many texts
// compares keys and never lower-cases a text again.
struct CleAlphabetique {
    std::string sansAccents; // lower case, accented letters as their base letter
    std::string minuscules;  // lower case, accents kept
    auto operator<=>(const CleAlphabetique&) const = default;
};

CleAlphabetique Fn_CleAlphabetique(const std::string& texte);

// Puts elements in Fn_CompareAlphabetique's order of their `texte(element)`, equal
// ones keeping their order, with one key made per element.
template <typename Element, typename Texte>
void TrieAlphabetiquement(std::vector<Element>& elements, Texte texte) {
    std::vector<std::pair<CleAlphabetique, std::size_t>> cles;
    cles.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        cles.emplace_back(Fn_CleAlphabetique(texte(elements[i])), i);
    }
    std::stable_sort(cles.begin(), cles.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Element> tries;
    tries.reserve(elements.size());
    for (const auto& cle : cles) {
        tries.push_back(std::move(elements[cle.second]));
    }
    elements = std::move(tries);
}

inline void TrieAlphabetiquement(std::vector<std::string>& textes) {
    TrieAlphabetiquement(textes,
                         [](const std::string& texte) -> const std::string& { return texte; });
}
