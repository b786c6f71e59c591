// A classroom may have Linux and Windows computers on one share: the record and the
// journal that each build of the game wrote after Zoé's first level, kept as they
// came, are read the same by both builds and written again byte for byte.
#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fichier_code.hpp"
#include "journal.hpp"

#include "fichiers_temporaires.hpp"

#include <gtest/gtest.h>

namespace {

// The random prefix a scrambled line begins with, read back from the line.
std::string Fn_Prefixe(const std::string& ligne) {
    const std::size_t longueur = Fn_LongueurPrefixe(Fn_CleDonnees());
    std::string octets;
    for (std::size_t i = 0; i < 2 * longueur; i += 2) {
        octets += static_cast<char>(std::stoi(ligne.substr(i, 2), nullptr, 16));
    }
    return Fn_Chiffre(octets, Fn_CleDonnees());
}

TEST(FichesDesDeuxSystemes, LuesEtRecritesALOctetPres) {
    for (const std::string systeme : {"linux", "windows"}) {
        SCOPED_TRACE(systeme);
        const std::string dossier =
            std::string(ZAPELO_SOURCE_DIR) + "/tests/data/echantillons/" + systeme + "/";
        const std::string octets = LitOctets(dossier + "zoe.txt");
        ASSERT_TRUE(octets.ends_with("\r\n"));
        const std::string texte = Fn_LitFichierCode(dossier + "zoe.txt");
        EXPECT_EQ(texte, "[nom]Zo\xE9\r\n[courant]2\r\n[score]27");
        EXPECT_EQ(Fn_Crypte(texte, Fn_CleDonnees(), Fn_Prefixe(octets)) + "\r\n", octets);

        const std::string journal = LitOctets(dossier + "zoe.txt.journal");
        const auto evenements = Fn_EvenementsDuTexte(journal);
        ASSERT_EQ(evenements.size(), 2u);
        EXPECT_EQ(evenements[0].genre, GenreEvenement::Debut);
        EXPECT_EQ(evenements[1].genre, GenreEvenement::Reussite);
        EXPECT_EQ(evenements[1].niveau, 1);
        std::string reecrit;
        for (const auto& evenement : evenements) {
            reecrit += Fn_LigneJournal(evenement);
        }
        EXPECT_EQ(reecrit, journal);
    }
}

} // namespace
