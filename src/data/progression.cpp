// Reading and saving a player's progress.
#include "progression.hpp"

#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "texte_balise.hpp"

void ChargeCourant(const std::string& chemin, Progression& progression) {
    if (!Fn_FichierExiste(chemin)) {
        progression.courant = 0;
        return;
    }
    const auto fiche = Fn_LitFichierCode(chemin);
    progression.nom = Fn_LitCle(kCleNom, fiche);
    progression.score = Fn_Entier32(Fn_LitCle(kCleScore, fiche));
    progression.courant = Fn_Entier16(Fn_LitCle(kCleCourant, fiche));
}

ResultatEcriture SauveCourant(const std::string& chemin, const Progression& progression) {
    return EcritFichierCode(
        chemin, Fn_TexteSauvegarde(progression.nom, progression.courant, progression.score));
}
