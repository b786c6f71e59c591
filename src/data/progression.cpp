// Reading and saving a player's record.
#include "progression.hpp"

#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "texte_balise.hpp"

Progression Fn_ProgressionLue(const std::string& texte, Ecrits* ecrits) {
    // Level and score are kept as text so that Niveau::lu can compare the level exactly with "89".
    Ecrits lus{Fn_LitCle(kCleCourant, texte), Fn_LitCle(kCleScore, texte)};
    Progression progression{Fn_LitCle(kCleNom, texte), Niveau::lu(lus.courant),
                            Fn_Entier32(lus.score)};
    if (ecrits != nullptr) {
        *ecrits = std::move(lus);
    }
    return progression;
}

void ChargeCourant(const std::string& chemin, Progression& progression) {
    // Only the level is reset when the file is missing; name and score keep the caller's values.
    if (!Fn_FichierExiste(chemin)) {
        progression.courant = Niveau();
        return;
    }
    // An existing file replaces the whole record, name and score included.
    progression = Fn_ProgressionLue(Fn_LitFichierCode(chemin));
}

ResultatEcriture SauveCourant(const std::string& chemin, const Progression& progression) {
    return EcritFichierCode(
        chemin,
        Fn_TexteSauvegarde(progression.nom, progression.courant.numero(), progression.score));
}
