// How the texts a child reads are shown: larger, with letters and words spaced, in
// capitals only. A class chooses it in its settings (classe.conf, zapelo-classe
// reglage), a computer on the game's command line, for the child who plays there.
#pragma once

#include "reglages.hpp"

#include <string>
#include <vector>

struct StyleTexte {
    // Every text's size, as a factor of the design's.
    double taille = 1.0;
    // Letters spaced, and words in proportion: the spacing that made dyslexic
    // children read faster and better (Zorzi et al., PNAS 2012).
    bool espace = false;
    // Shown in capitals; the words stay the same words, for a screen reader too.
    bool majuscules = false;

    bool operator==(const StyleTexte&) const = default;
};

// The size of "taille=grande".
inline constexpr double kTailleGrande = 1.25;

// The style the class's settings give, each setting `poste` gives (the computer's)
// going over the class's. A value that is not one of the setting's counts as unset.
StyleTexte Fn_StyleTexte(const Reglages& classe, const Reglages& poste);

// The text settings of the game's command line, each given as "--CLÉ=VALEUR"
// (--taille=grande, --espacement=large, --majuscules=oui). What is not one of them is
// said in `refus` (French, for the teacher) and set aside; the others count.
Reglages Fn_ReglagesLigneDeCommande(const std::vector<std::string>& arguments);
