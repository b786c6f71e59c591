// The cipher and the scrambled file store.
#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fichier_code.hpp"
#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "systeme_fichiers.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Eight bytes, matching the key index (j-1) mod 8 in the known vector below.
const std::string kCle = "MangueXo";

TEST(Chiffre, VecteurConnuEtInverse) {
    // Computed independently: code XOR (255 - j mod 255) XOR key[(j-1) mod 8].
    const std::string clair = "abc[nom]L\xE9"
                              "a\r\n";
    // With the prefix "abc" given, the output is fixed. Prefix and text, 3 + 10 = 13 bytes, are
    // ciphered together and written as 26 uppercase hex digits.
    EXPECT_EQ(Fn_Crypte("[nom]L\xE9"
                        "a\r\n",
                        kCle, "abc"),
              "D2FEF1C7E1F3CDC5F77DFB998D");
    // Fn_Chiffre only XORs each byte with terms set by position and key, so applying it twice
    // gives back the input.
    EXPECT_EQ(Fn_Chiffre(Fn_Chiffre(clair, kCle), kCle), clair);
}

TEST(Chiffre, TermeDePositionJamaisNul) {
    // With a zero text and a key of NULs, the output is the position term itself.
    const std::string zeros(600, '\0');
    const std::string sortie = Fn_Chiffre(zeros, std::string(8, '\0'));
    const auto terme = [&](std::size_t j) { return static_cast<unsigned char>(sortie[j - 1]); };
    // The position term is 255 - (j mod 255): j = 1 gives 254, 254 gives 1, 255 gives 255 because
    // 255 mod 255 is 0, 256 gives 254 and 510 gives 255. It never reaches 0.
    EXPECT_EQ(terme(1), 254);
    EXPECT_EQ(terme(254), 1);
    EXPECT_EQ(terme(255), 255);
    EXPECT_EQ(terme(256), 254);
    EXPECT_EQ(terme(510), 255);
    for (std::size_t j = 1; j <= zeros.size(); ++j) {
        ASSERT_NE(terme(j), 0) << j;
    }
}

TEST(Crypte, AllerRetour) {
    // The texts cover trailing spaces, the NUL, LF, CR and 0xFF bytes, and a text longer than the
    // term's 255-byte cycle.
    const std::string textes[] = {
        "[nom]L\xE9"
        "a\r\n[score]0\r\n[courant]1\r\n",
        "fin avec espaces   ",
        std::string("\x00\x0A\x0D\xFF", 4),
        std::string(700, 'x'),
    };
    for (const auto& texte : textes) {
        const auto une = Fn_Crypte(texte, kCle);
        const auto deux = Fn_Crypte(texte, kCle);
        EXPECT_EQ(Fn_Decrypte(une, kCle), texte);
        EXPECT_EQ(Fn_Decrypte(deux, kCle), texte);
        // Each byte becomes two hex digits, and the random prefix adds three bytes: 10 text bytes
        // give 26 digits.
        EXPECT_EQ(une.size(), 2 * (texte.size() + 3));
        EXPECT_EQ(une.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
}

TEST(Crypte, PrefixeDifferentChaqueFois) {
    const std::string texte = "[nom]Zo\xE9\r\n";
    bool different = false;
    // Up to eight tries are allowed, since two random prefixes can match by chance.
    for (int k = 0; k < 8 && !different; ++k) {
        different = Fn_Crypte(texte, kCle) != Fn_Crypte(texte, kCle);
    }
    EXPECT_TRUE(different);
    // A fixed seed keeps the check repeatable; every prefix byte must lie from 32 to 123.
    std::mt19937 generateur(42);
    for (int k = 0; k < 2000; ++k) {
        for (const char c : Fn_PrefixeAleatoire(3, generateur)) {
            ASSERT_GE(static_cast<unsigned char>(c), 32);
            ASSERT_LE(static_cast<unsigned char>(c), 123);
        }
    }
}

TEST(Crypte, TexteBlancDonneLeVide) {
    // A text that is empty or all spaces gives no line at all, and blank input decrypts to the
    // empty text.
    EXPECT_EQ(Fn_Crypte("", kCle), "");
    EXPECT_EQ(Fn_Crypte("    ", kCle), "");
    EXPECT_EQ(Fn_Decrypte("", kCle), "");
    EXPECT_EQ(Fn_Decrypte("  \r\n", kCle), "");
}

TEST(Decrypte, FormesEquivalentesDeLaLigne) {
    const std::string texte = "[score]27\r\n";
    const std::string ligne = Fn_Crypte(texte, kCle, "xyz");
    std::string minuscules = ligne;
    for (char& c : minuscules) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Decryption accepts lowercase hex, extra line ends and surrounding spaces.
    EXPECT_EQ(Fn_Decrypte(minuscules, kCle), texte);
    EXPECT_EQ(Fn_Decrypte(ligne + "\r\n\r\n", kCle), texte);
    EXPECT_EQ(Fn_Decrypte("  " + ligne + "  ", kCle), texte);
    // A final lone digit reads as a one-digit number.
    EXPECT_EQ(Fn_Decrypte(ligne + "4", kCle).size(), texte.size() + 1);
    // Anything but hexadecimal is foreign.
    EXPECT_EQ(Fn_Decrypte(ligne + "G1", kCle), "");
    EXPECT_EQ(Fn_Decrypte("Bonjour", kCle), "");
}

TEST(FichierCode, NouveauJoueurLeaSurSoixanteDixChiffres) {
    DossierTemporaire dossier;
    const auto chemin = dossier.fichier("lea.txt");
    const auto texte = Fn_TexteNouveauJoueur("L\xE9"
                                             "a");
    // 32 text bytes plus the three-byte prefix are 35 bytes, or 70 hex digits; the CR LF brings
    // the file to 72 bytes.
    ASSERT_EQ(texte.size(), 32u);
    ASSERT_TRUE(EcritFichierCode(chemin, texte).reussi);
    const auto octets = LitOctets(chemin);
    ASSERT_EQ(octets.size(), 72u);
    EXPECT_EQ(octets.substr(70), "\r\n");
    EXPECT_EQ(Fn_LitFichierCode(chemin), texte);
    // No ".part" file is left next to the record once the write has succeeded.
    EXPECT_FALSE(Fn_FichierExiste(chemin + ".part"));
    EXPECT_EQ(Fn_Decrypte(octets.substr(0, 70), Fn_CleDonnees()), texte);
}

TEST(FichierCode, TexteBlancEcritUneLigneVide) {
    DossierTemporaire dossier;
    const auto chemin = dossier.fichier("vide.txt");
    ASSERT_TRUE(EcritFichierCode(chemin, "   ").reussi);
    EXPECT_EQ(LitOctets(chemin), "\r\n");
    EXPECT_EQ(Fn_LitFichierCode(chemin), "");
}

TEST(FichierCode, ContenusEtrangersLusCommeVides) {
    DossierTemporaire dossier;
    const std::string contenus[] = {
        "",
        "\r\n",
        "ceci n'est pas un bilan\r\n",
        std::string("\x00\x01\xFE\xFF\x80", 5),
        std::string(kGenreFiche.tailleMax + 10, 'A'),
    };
    // Each of these contents reads as the empty text instead of failing, and so do a folder and a
    // missing path.
    for (const auto& contenu : contenus) {
        const auto chemin = dossier.fichier("x.txt");
        EcritOctets(chemin, contenu);
        EXPECT_EQ(Fn_LitFichierCode(chemin), "") << contenu.substr(0, 20);
    }
    std::filesystem::create_directory(dossier.fichier("dossier.txt"));
    EXPECT_EQ(Fn_LitFichierCode(dossier.fichier("dossier.txt")), "");
    EXPECT_EQ(Fn_LitFichierCode(dossier.fichier("absent.txt")), "");
}

TEST(FichierCode, SeulementLaPremiereLigneCompte) {
    DossierTemporaire dossier;
    const auto chemin = dossier.fichier("a.txt");
    // Only the first line is read; a second ciphered line after CR LF, or text after a lone CR, is
    // ignored.
    const auto ligne = Fn_Crypte("[nom]A\r\n", Fn_CleDonnees());
    EcritOctets(chemin, ligne + "\r\n" + Fn_Crypte("[nom]B\r\n", Fn_CleDonnees()) + "\r\n");
    EXPECT_EQ(Fn_LitFichierCode(chemin), "[nom]A\r\n");
    EcritOctets(chemin, ligne + "\rsuite");
    EXPECT_EQ(Fn_LitFichierCode(chemin), "[nom]A\r\n");
}

TEST(FichierCode, EchecDEcritureGardeLAncienBilan) {
    DossierTemporaire dossier;
    const auto chemin = dossier.fichier("lea.txt");
    ASSERT_TRUE(EcritFichierCode(chemin, "[nom]Lea\r\n[courant]3\r\n[score]60").reussi);
    // A missing folder or a folder standing at the file's name makes the write fail, and it
    // reports a reason.
    EXPECT_FALSE(EcritFichierCode(dossier.fichier("absent/lea.txt"), "x").reussi);
    std::filesystem::create_directory(dossier.fichier("dossier.txt"));
    const auto resultat = EcritFichierCode(dossier.fichier("dossier.txt"), "x");
    EXPECT_FALSE(resultat.reussi);
    EXPECT_FALSE(resultat.raison.empty());
    // Only a POSIX folder keeps files out by its modes: Windows' read-only attribute
    // on a folder does not.
    if (!Fn_CompteCourant().administrateur && kSeparateur == '/') {
        std::filesystem::permissions(dossier.chemin(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_FALSE(EcritFichierCode(chemin, "[nom]Lea\r\n[courant]4").reussi);
    }
    // Whichever writes failed above, the first record still reads back unchanged.
    EXPECT_EQ(Fn_LitFichierCode(chemin), "[nom]Lea\r\n[courant]3\r\n[score]60");
}

} // namespace
