// The class's page saved where the teacher chooses.
#include "page_enregistree.hpp"

#include "fichier_code.hpp"
#include "systeme_fichiers.hpp"

PlacePage Fn_PlacePage(const std::string& dossier, const std::string& nom) {
    PlacePage place = PlacePage::Libre;
    Fn_ParcourtDossier(
        dossier, [&nom](std::string_view n) { return n == nom; },
        [&place](const EntreeDossier& entree) {
            // Only a regular file whose entry has aCeCompte set counts as the teacher's own; a
            // link, a folder or a file of another account is Autre, and with no entry named `nom`
            // the place stays Libre.
            place = entree.reguliere && entree.aCeCompte ? PlacePage::FichierDeLEnseignant
                                                         : PlacePage::Autre;
        });
    return place;
}

bool Fn_EnregistrePage(const std::string& chemin, const std::string& octets) {
    return Fn_RemplaceFichier(chemin, octets).reussi;
}
