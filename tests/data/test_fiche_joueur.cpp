// The player record, its numbers and the naming of its file.
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "progression.hpp"
#include "texte_balise.hpp"
#include "texte_de_test.hpp"

#include <gtest/gtest.h>

namespace {

// Each name goes through Fn_NomFichier, and the stem is turned back to UTF-8 by Fn_Cp1252VersUtf8
// so the expectations can be plain literals. Accented French capitals and small letters lose their
// accent and are lowered, while Œ, Š, Ž, Ÿ and ö are only lowered. Runs of spaces, punctuation and
// underscores collapse to one underscore, and &, ', <, | and > are kept.
TEST(NomFichier, TableDesNoms) {
    const struct {
        const char* nom;
        const char* souche;
    } cas[] = {
        {"Léa", "lea"},
        {"Jean-Éric", "jean_eric"},
        {"Zoé  B.", "zoe_b_"},
        {"Ça va ?", "ca_va_"},
        {"Noël & Ève", "noel_&_eve"},
        {"O'Brien", "o'brien"},
        {"Élodie", "elodie"},
        {"ÉLODIE", "elodie"},
        {"Léa ", "lea_"},
        {"   ", "_"},
        {" -*.:/\\?!", "_"},
        {"a__b", "a_b"},
        {"Œdipe Šara Žoé Ÿves", "œdipe_šara_žoe_ÿves"},
        {"Björn", "björn"},
        {"<a|b>", "<a|b>"},
        {"ÀÂÄÎÏÔÛÙÇ", "aaaiiouuc"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_Cp1252VersUtf8(Fn_NomFichier(Cp(c.nom))), c.souche) << c.nom;
    }
}

TEST(Fiche, TexteDUnNouveauJoueur) {
    // A new player's text gives name, score 0 and level 1 in that order, and every line, the last
    // included, ends in CR LF.
    EXPECT_EQ(Fn_TexteNouveauJoueur(Cp("Léa")), Cp("[nom]Léa\r\n[score]0\r\n[courant]1\r\n"));
}

TEST(Fiche, TexteDeSauvegarde) {
    // A save writes name, current level and then score, with no CR LF after the last line; a
    // negative score is written as it is.
    EXPECT_EQ(Fn_TexteSauvegarde("Lou", 12, -7), "[nom]Lou\r\n[courant]12\r\n[score]-7");
    // kNiveauTermine is saved as the text "89" under kCleCourant, and the score keeps all six
    // digits, which is past the 16-bit range.
    const auto texte = Fn_TexteSauvegarde("Lou", kNiveauTermine, 105732);
    EXPECT_EQ(Fn_LitCle(kCleCourant, texte), "89");
    EXPECT_EQ(Fn_LitCle(kCleScore, texte), "105732");
}

// Only the text "89" is the game passed: the roster has always compared the text.
TEST(Fiche, NiveauLuDeSonTexte) {
    const struct {
        const char* ecrit;
        Niveau::Sorte sorte;
        int numero;
    } cas[] = {{"", Niveau::Sorte::Aucun, 0},     {"0", Niveau::Sorte::Aucun, 0},
               {"1", Niveau::Sorte::EnJeu, 1},    {"12abc", Niveau::Sorte::EnJeu, 12},
               {"88", Niveau::Sorte::EnJeu, 88},  {"89", Niveau::Sorte::Termine, 89},
               {"089", Niveau::Sorte::Aucun, 89}, {"89.0", Niveau::Sorte::Aucun, 89},
               {"90", Niveau::Sorte::Aucun, 90},  {"-3", Niveau::Sorte::Aucun, -3}};
    // A plain number from 1 to 88 is EnJeu. "12abc" takes its leading digits as 12, and "089" and
    // "89.0" keep the number 89 but are sorted Aucun.
    for (const auto& c : cas) {
        const Niveau niveau = Niveau::lu(c.ecrit);
        EXPECT_EQ(niveau.sorte(), c.sorte) << c.ecrit;
        EXPECT_EQ(niveau.numero(), c.numero) << c.ecrit;
    }
    // The successor of level 88 is the finished state; other levels go up by one.
    EXPECT_TRUE(Niveau(88).suivant().termine());
    EXPECT_EQ(Niveau(12).suivant(), Niveau(13));
}

// Both writers' texts read back as the value written; the values as written come along.
TEST(Fiche, LueCommeEcrite) {
    Ecrits ecrits;
    // The new player's level is also kept in ecrits exactly as written, "1".
    const Progression nouveau = Fn_ProgressionLue(Fn_TexteNouveauJoueur(Cp("Léa")), &ecrits);
    EXPECT_EQ(nouveau.nom, Cp("Léa"));
    EXPECT_EQ(nouveau.courant, Niveau(1));
    EXPECT_EQ(nouveau.score, 0);
    EXPECT_EQ(ecrits.courant, "1");
    // The save writes its keys in another order than the new-player text, yet both read back by
    // key.
    const Progression fini = Fn_ProgressionLue(Fn_TexteSauvegarde("Lou", kNiveauTermine, -7));
    EXPECT_TRUE(fini.courant.termine());
    EXPECT_EQ(fini.score, -7);
    // With only a score key, the name is empty and the level is the default. " 12.5x" reads as 12,
    // and ecrits keeps "12.5x" without the leading space.
    const Progression vide = Fn_ProgressionLue("[score] 12.5x", &ecrits);
    EXPECT_EQ(vide.nom, "");
    EXPECT_EQ(vide.courant, Niveau());
    EXPECT_EQ(vide.score, 12);
    EXPECT_EQ(ecrits.score, "12.5x");
}

TEST(Fiche, LectureDesNombres) {
    const struct {
        const char* texte;
        int attendu;
    } cas[] = {{"", 0},    {"abc", 0},   {"-14", -14}, {"27", 27}, {"12abc", 12},
               {"2.5", 2}, {"3.5", 4},   {"-2.5", -2}, {" 7 ", 7}, {"+5", 5},
               {"-", 0},   {"0089", 89}, {"999", 999}};
    // Both widths parse alike. Surrounding spaces and a plus sign are accepted and trailing text
    // is ignored. A fraction of one half rounds to the even neighbour: 2.5 gives 2, 3.5 gives 4
    // and -2.5 gives -2.
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_Entier16(c.texte), c.attendu) << c.texte;
        EXPECT_EQ(Fn_Entier32(c.texte), c.attendu) << c.texte;
    }
    // Values out of range are clamped to the type's bounds instead of wrapping.
    EXPECT_EQ(Fn_Entier16("99999999"), 32767);
    EXPECT_EQ(Fn_Entier16("-99999999"), -32768);
    EXPECT_EQ(Fn_Entier32("99999999999999"), 2147483647);
    EXPECT_EQ(Fn_Entier32("105732"), 105732);
}

// ß and ÿ have no capital in the page and × is no letter, so they come through unchanged.
TEST(Cp1252, MinusculesSelonQtEtLaTable) {
    // What Qt's toLower gives for every capital of the code page.
    EXPECT_EQ(Fn_Cp1252VersUtf8(Fn_MinusculesCp1252(Cp("AZÀÉÇÎÔÙÝÞŒŠŽŸ×ßÿ"))), "azàéçîôùýþœšžÿ×ßÿ");
}

TEST(Cp1252, AllerRetourEtRefus) {
    std::string tous;
    // All 255 nonzero byte values, the 0x80 to 0x9F block included, must survive the trip to UTF-8
    // and back unchanged.
    for (int c = 1; c < 256; ++c) {
        tous += static_cast<char>(c);
    }
    EXPECT_EQ(Fn_Utf8VersCp1252(Fn_Cp1252VersUtf8(tous)).value(), tous);
    EXPECT_EQ(Fn_Cp1252VersUtf8("\x80\x9C"), "€œ");
    // A character outside the code page, a cut-short sequence or invalid bytes each give an empty
    // optional, never a partial text.
    EXPECT_FALSE(Fn_Utf8VersCp1252("日本").has_value());
    EXPECT_FALSE(Fn_Utf8VersCp1252("\xC3").has_value());
    EXPECT_FALSE(Fn_Utf8VersCp1252("\xFF\xFE").has_value());
    EXPECT_FALSE(Fn_Utf8VersCp1252("😀").has_value());
}

// Case is ignored, so once the digits match, "Zo" sorts after "al", and a proper prefix sorts
// first.
TEST(Cp1252, CompareSansCasse) {
    EXPECT_EQ(Fn_CompareSansCasse("abc", "ABC"), 0);
    EXPECT_LT(Fn_CompareSansCasse("000027 - a", "000081 - B"), 0);
    EXPECT_GT(Fn_CompareSansCasse("000120 - Zo", "000120 - al"), 0);
    EXPECT_LT(Fn_CompareSansCasse("ab", "abc"), 0);
}

} // namespace
