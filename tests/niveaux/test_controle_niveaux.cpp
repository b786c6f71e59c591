// The rules of a deliverable level and catalogue: each rule broken once.
#include "controle_niveaux.hpp"

#include "cp1252.hpp"
#include "texte_de_test.hpp"

#include <gtest/gtest.h>

namespace {

// All the faults in one UTF-8 text, for matching and for the failure message.
std::string Fn_Defauts(const std::vector<std::string>& defauts) {
    // Builds one newline-ended UTF-8 line per fault, in the order the checker returned them; an
    // empty fault list gives an empty string, which is what a clean level is compared against.
    std::string texte;
    for (const auto& defaut : defauts) {
        // The scripts go through Cp before checking while the expected fragments stay as written
        // here, so each fault is converted back to UTF-8 before it is searched.
        texte += Fn_Cp1252VersUtf8(defaut) + "\n";
    }
    return texte;
}

// One solution: A in tree 1, B in tree 2, so Zapelo in tree 3.
const std::string kBonScript = Cp("[Co]@AB\r\n"
                                  "[01]A-M Le hérisson est dans l'arbre 1.\r\n"
                                  "[02]B-N La tortue est dans l'arbre 2.\r\n");

TEST(ControleNiveaux, BonNiveau) {
    EXPECT_EQ(Fn_Defauts(Fn_DefautsScript(kBonScript)), "");
    // A cast written "A|B" and a group written "AM" with no dash must both pass too; this script
    // is plain ASCII, so it is given without Cp.
    EXPECT_EQ(Fn_Defauts(Fn_DefautsScript("[Co]@A|B\r\n[01]AM a\r\n[02]B-N b\r\n")), "");
}

// Each script breaks one rule, but it may break others as a side effect; only the named fault has
// to appear.
TEST(ControleNiveaux, ChaqueRegleEnfreinte) {
    const struct {
        const char* script;
        const char* defaut;
    } cas[] = {
        {"[Co]@ABCE\r\n[01]A-M a\r\n", "5 lettres au lieu de"},
        {"[Co]ABC\r\n[01]A-M a\r\n[02]B-N b\r\n", "n'a pas Zapelo"},
        {"[Co]@AM\r\n[01]A-M a\r\n", "« M », qui n'est pas un personnage"},
        {"[Co]@AA\r\n[01]A-M a\r\n", "répète « A »"},
        {"[Co]@AE\r\n[01]A-M a\r\n", "trop d'animaux de l'étage 1 (1) pour ses 0 scènes"},
        {"[01]A-M a\r\n", "pas de distribution"},
        {"[Co]@AB\r\n", "aucune ligne"},
        {"[Co]@AB\r\n[01]A-M a\r\n[03]B-N b\r\n", "ligne 02 manquante avant la ligne 03"},
        {"[Co]@AB\r\n[01]A-M a\r\n[02]B-N b\r\n[12]@-O c\r\n", "clé inconnue"},
        {"[Co]@AB\r\n[01]A-M a\r\n[01]B-N b\r\n", "clé [01] en double"},
        {"[Co]@AB\r\n[01]A-M a\r\n[02] \r\n", "clé [02] sans valeur"},
        {"[Co]@AB\r\n[01]A--M a\r\n", "groupe « A--M » mal formé"},
        {"[Co]@AB\r\n[01]-A-M a\r\n", "groupe « -A-M » mal formé"},
        {"[Co]@AB\r\n[01]A-M-B a\r\n", "groupe « A-M-B » mal formé"},
        {"[Co]@AB\r\n[01]A-R a\r\n", "groupe « A-R » mal formé"},
        {"[Co]@AB\r\n[01]A-Q-B a\r\n", "groupe « A-Q-B » mal formé"},
        {"[Co]@AB\r\n[01]A-a a\r\n", "groupe « A-a » mal formé"},
        {"[Co]@AB\r\n[01]C-M a\r\n", "« C » n'est pas dans la distribution"},
        {"[Co]@AB\r\n[01]A-R-D a\r\n", "« D » n'est pas dans la distribution"},
        {"[Co]@AB\r\n[01]A-R-A a\r\n", "compare un personnage à lui-même"},
        {"[Co]@AB\r\n[01]A-P a\r\n", "« P » parle de l'arbre 4"},
        {"[Co]@ABEFG\r\n[01]A-Z a\r\n", "« Z » parle de l'arbre 4"},
        {"[Co]@AB\r\n[01]A-M\r\n", "pas de phrase"},
        {"[Co]@AB\r\n[01]A-M a | b\r\n", "la phrase contient"},
        {"[Co]@AB\r\n[01]A-M a (b]\r\n", "la phrase contient"},
        {"[Co]@AB\r\n[01]A-M a\r\n", "2 solutions au lieu d'une seule"},
        {"[Co]@AB\r\n[01]A-M a\r\n[02]B-N b\r\n[03]@-U c\r\n", "la ligne 03 ne sert à rien"},
        {"[Co]@AB\r\n[01]A-M a\r\n[02]A-N b\r\n", "0 solutions"},
        {"[Co]@ABCEFGHIJKL\r\n[01]A-M a\r\n", "au moins 1000 solutions"},
    };
    // Matching is by substring over all faults joined together, so a fragment like "la phrase
    // contient" covers both the '|' case and the "(b]" case.
    for (const auto& c : cas) {
        const auto defauts = Fn_Defauts(Fn_DefautsScript(Cp(c.script)));
        // On failure the message shows the script, the expected fragment and every fault actually
        // reported, so a wrong or missing fault can be told apart.
        EXPECT_NE(defauts.find(c.defaut), std::string::npos)
            << c.script << "\nexpected: " << c.defaut << "\ngot:\n"
            << defauts;
    }
}

// Catalogue lines carry a two-digit level number before each script line; these cases break the
// catalogue's own layout rules, plus one solver fault reported under its level.
TEST(ControleNiveaux, FormeDuCatalogue) {
    const struct {
        const char* catalogue;
        const char* defaut;
    } cas[] = {
        {"01[Co]@AB\r\n01[01]A-M a\r\n01[02]B-N b\r\n", "niveau 02 : absent du catalogue"},
        {"01[Co]@AB\r\n\r\n02[Co]@AB\r\n", "ligne 2 du catalogue : ligne vide"},
        {"1[Co]@AB\r\n", "ligne 1 du catalogue : « 1[Co]@AB » n'a pas la forme"},
        {"89[Co]@AB\r\n", "niveau 89 hors de 01..88"},
        {"02[Co]@AB\r\n01[Co]@AB\r\n", "niveau 01 placé après le niveau 02"},
        {"01[01]A-M a\r\n01[Co]@AB\r\n", "ligne 2 du catalogue : clé hors d'ordre"},
        {"01[Co]@AB\r\n01[01]A-M a\r\n", "niveau 01 : 2 solutions"},
    };
    for (const auto& c : cas) {
        // The same substring matching as for single scripts applies, so other faults for the same
        // catalogue do not fail a case.
        const auto defauts = Fn_Defauts(Fn_DefautsCatalogue(Cp(c.catalogue)));
        EXPECT_NE(defauts.find(c.defaut), std::string::npos)
            << c.catalogue << "\nexpected: " << c.defaut << "\ngot:\n"
            << defauts;
    }
    // Empty lines at the very end hide nothing.
    const auto fin = Fn_Defauts(Fn_DefautsCatalogue("01[Co]@AB\r\n\r\n\r\n"));
    // Only the absence of "ligne vide" is checked; the other faults this one-level catalogue
    // raises, such as missing levels or two solutions, are allowed.
    EXPECT_EQ(fin.find("ligne vide"), std::string::npos) << fin;
}

} // namespace
