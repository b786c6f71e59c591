// The level a player's record names, read from its text.
#include "niveau.hpp"

#include "fiche_joueur.hpp"

Niveau Niveau::lu(const std::string& ecrit) {
    Niveau niveau(Fn_Entier16(ecrit));
    // The roster has always compared the text with "89": "089" or "89.0" is no
    // finished game, whatever number it begins with.
    if (niveau.termine() && ecrit != std::to_string(kNiveauTermine)) {
        niveau.m_sorte = Sorte::Aucun;
    }
    return niveau;
}
