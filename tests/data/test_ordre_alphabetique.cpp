// The alphabetical order of the roster and the results: the sort key made once per
// text orders texts exactly as the comparison does.
#include "cp1252.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every form a letter takes in a name (Windows-1252): lower case, capital, accented.
const std::map<char, std::string> kFormes = {
    {'a', "aA\xE0\xE2\xE4\xC0\xC2\xC4"},
    {'c', "cC\xE7\xC7"},
    {'e', "eE\xE9\xE8\xEA\xEB\xC9\xC8\xCA\xCB"},
    {'i', "iI\xEE\xEF\xCE\xCF"},
    {'n', "nN\xF1\xD1"},
    {'o', "oO\xF4\xF6\xD4\xD6"},
    {'s', "sS\x9A\x8A"},
    {'u', "uU\xF9\xFB\xFC\xD9\xDB\xDC"},
    {'y', "yY\xFF\x9F"},
    {'z', "zZ\x9E\x8E"},
};

// A few hundred names that differ from one another only by their accents and case,
// and a few that are prefixes of others or hold letters without a base letter.
std::vector<std::string> Fn_NomsVoisins() {
    const char* bases[] = {"elea",   "eloise",  "elodie", "noe",    "zoe",   "chloe", "ines",
                           "leo",    "lea",     "lena",   "celine", "anais", "gael",  "yael",
                           "oceane", "jeremie", "mael",   "ilyes",  "sacha", "zelie"};
    std::vector<std::string> noms = {"L\xE9",
                                     "L\xE9"
                                     "a",
                                     "L\xE9"
                                     "ane",
                                     "le",
                                     "\x8C"
                                     "dipe",
                                     "\x9C"
                                     "dipe",
                                     "oedipe",
                                     "\xDF"
                                     "a",
                                     "",
                                     " ",
                                     "a-b",
                                     "a b",
                                     "Zo\xEB"
                                     "1",
                                     "zoe2",
                                     std::string("a\0b", 3)};
    std::uint32_t alea = 12345;
    for (const char* base : bases) {
        for (int variante = 0; variante < 20; ++variante) {
            std::string nom;
            for (const char* c = base; *c != '\0'; ++c) {
                alea = alea * 1664525U + 1013904223U;
                const auto formes = kFormes.find(*c);
                nom += formes == kFormes.end()
                           ? ((alea >> 16) % 2 ? static_cast<char>(*c - 'a' + 'A') : *c)
                           : formes->second[(alea >> 16) % formes->second.size()];
            }
            noms.push_back(nom);
        }
    }
    return noms;
}

int Fn_Signe(int v) {
    return (v > 0) - (v < 0);
}

TEST(OrdreAlphabetique, LaCleOrdonneCommeLaComparaison) {
    const auto noms = Fn_NomsVoisins();
    std::vector<CleAlphabetique> cles;
    for (const auto& nom : noms) {
        cles.push_back(Fn_CleAlphabetique(nom));
    }
    for (std::size_t i = 0; i < noms.size(); ++i) {
        for (std::size_t j = 0; j < noms.size(); ++j) {
            const auto ordre = cles[i] <=> cles[j];
            const int signe = ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
            ASSERT_EQ(signe, Fn_Signe(Fn_CompareAlphabetique(noms[i], noms[j])))
                << '"' << noms[i] << "\" and \"" << noms[j] << '"';
        }
    }
}

TEST(OrdreAlphabetique, TriUneFoisCommeLeTriParComparaisons) {
    auto noms = Fn_NomsVoisins();
    // Equal texts keep their order: two spellings of the same name count twice.
    noms.push_back("ELEA");
    noms.push_back("elea");
    noms.push_back("ELEA");
    std::reverse(noms.begin(), noms.end());
    auto attendu = noms;
    std::stable_sort(attendu.begin(), attendu.end(),
                     [](const auto& a, const auto& b) { return Fn_CompareAlphabetique(a, b) < 0; });
    TrieAlphabetiquement(noms);
    EXPECT_EQ(noms, attendu);
    // Accents weigh only between names equal without them.
    std::vector<std::string> courts = {"\xC9va", "eve", "Eva", "\xE9l\xE9na", "Elena", "f"};
    TrieAlphabetiquement(courts);
    EXPECT_EQ(courts,
              (std::vector<std::string>{"Elena", "\xE9l\xE9na", "Eva", "\xC9va", "eve", "f"}));
}

} // namespace
