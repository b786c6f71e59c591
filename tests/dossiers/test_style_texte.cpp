// The text style: the class's settings, the computer's command line over them, and
// what the command line refuses.
#include "style_texte.hpp"

#include <gtest/gtest.h>

namespace {

Reglages Fn_Reglages(std::map<std::string, std::string> valeurs) {
    return Reglages{std::move(valeurs), {}};
}

TEST(StyleTexte, LaClasseEtLePoste) {
    const StyleTexte ordinaire;
    struct Cas {
        std::map<std::string, std::string> classe, poste;
        StyleTexte attendu;
    };
    for (const auto& [classe, poste, attendu] : std::vector<Cas>{
             {{}, {}, ordinaire},
             {{{"taille", "grande"}, {"espacement", "large"}, {"majuscules", "oui"}},
              {},
              {kTailleGrande, true, true}},
             // The computer's choice goes over the class's, setting by setting.
             {{{"taille", "grande"}, {"majuscules", "oui"}},
              {{"majuscules", "non"}, {"espacement", "large"}},
              {kTailleGrande, true, false}},
             // A value the setting does not know is no choice: the other one counts.
             {{{"taille", "grande"}}, {{"taille", "Grande"}}, {kTailleGrande, false, false}},
             {{{"espacement", "2"}, {"indices", "non"}}, {}, ordinaire},
         }) {
        EXPECT_EQ(Fn_StyleTexte(Fn_Reglages(classe), Fn_Reglages(poste)), attendu);
    }
}

TEST(StyleTexte, LigneDeCommande) {
    const Reglages lus =
        Fn_ReglagesLigneDeCommande({"--taille=grande", "--majuscules=oui", "--espacement=large"});
    EXPECT_EQ(lus.valeurs,
              (std::map<std::string, std::string>{
                  {"espacement", "large"}, {"majuscules", "oui"}, {"taille", "grande"}}));
    EXPECT_EQ(lus.refus, "");

    // A class's rule is not the computer's to set; a typing slip is said, the rest counts.
    const Reglages melanges =
        Fn_ReglagesLigneDeCommande({"--indices=non", "--taille=enorme", "taille=grande",
                                    "--majuscules", "--espacement=large"});
    EXPECT_EQ(melanges.valeurs, (std::map<std::string, std::string>{{"espacement", "large"}}));
    EXPECT_EQ(melanges.refus,
              "« --indices=non » n'est pas un réglage du jeu : --taille=normale|grande, "
              "--espacement=normal|large ou --majuscules=non|oui.\n"
              "« enorme » n'est pas une valeur de taille : normale ou grande.\n"
              "« taille=grande » n'est pas un réglage du jeu : --taille=normale|grande, "
              "--espacement=normal|large ou --majuscules=non|oui.\n"
              "« --majuscules » n'est pas un réglage du jeu : --taille=normale|grande, "
              "--espacement=normal|large ou --majuscules=non|oui.");
}

} // namespace
