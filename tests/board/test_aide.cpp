// The help text of the first two levels: Windows-1252, '|' for line breaks, and
// short enough for its label (145 x 389 px, Arial 12).
#include "fichiers.hpp"
#include "texte_balise.hpp"

#include "fichiers_temporaires.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Aide, TexteCourtEnWindows1252) {
    const std::string octets = LitOctets(ZAPELO_SOURCE_DIR "/ressources/aide.txt");
    ASSERT_FALSE(octets.empty());
    // UTF-8 would show "Ã©" on the board.
    EXPECT_EQ(octets.find('\xC3'), std::string::npos);
    EXPECT_NE(octets.find('\xE9'), std::string::npos) << "no 'é': not Windows-1252?";
    const std::string texte = Fn_LitTexte(ZAPELO_SOURCE_DIR "/ressources/aide.txt");
    ASSERT_EQ(texte.find(kFinLigne), texte.size() - 2) << "one line of text";
    std::size_t lignes = 0;
    std::size_t debut = 0;
    for (;;) {
        const auto fin = texte.find_first_of("|\r", debut);
        EXPECT_LE(fin - debut, 18u) << texte.substr(debut, fin - debut);
        ++lignes;
        if (texte[fin] == '\r') {
            break;
        }
        debut = fin + 1;
    }
    EXPECT_GE(lignes, 8u);
    // The label is 389 px high: eighteen lines of Arial 12 (about 19 px each) leave
    // room below the last one.
    EXPECT_LE(lignes, 18u);
}

} // namespace
