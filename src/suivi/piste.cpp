// The track of the 88 levels.
#include "piste.hpp"

#include "catalogue.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "texte_balise.hpp"

std::vector<Troncon> Fn_Troncons(const std::string& dossierRessources) {
    const std::string catalogue =
        Fn_LitFichierCode(Fn_CheminFichier(dossierRessources, kFichierCatalogue), kGenreCatalogue);
    std::vector<Troncon> troncons;
    for (int niveau = 1; niveau <= kNombreNiveaux; ++niveau) {
        const int taille = static_cast<int>(
            Fn_SansBarres(Fn_LitCle(kCleDistribution, Fn_ExtraitScript(catalogue, niveau))).size());
        // One level whose cast reads as empty gives no track at all, never a track with a gap.
        if (taille == 0) {
            return {};
        }
        // Consecutive levels of one size merge: sizes 3, 3, 4 on levels 1 to 3 give the stretches
        // {1, 2, 3} and {3, 3, 4}.
        if (!troncons.empty() && troncons.back().distribution == taille) {
            troncons.back().dernier = niveau;
        } else {
            troncons.push_back({niveau, niveau, taille});
        }
    }
    return troncons;
}
