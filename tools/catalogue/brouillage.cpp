// The scrambling of a catalogue's source, apart from the other commands: the build's
// scrambling step (zapelo-brouille) is then compiled without the solver and the level
// checks that zapelo-catalogue's other commands need.
#include "commandes.hpp"

#include "fichier_code.hpp"
#include "lecture.hpp"

#include <iostream>

int Fn_ErreurFichier(const std::string& chemin, const std::string& raison) {
    std::cerr << "zapelo-catalogue : " << chemin << " : " << raison << "\n";
    return kSortieFichier;
}

int Fn_CommandeCrypte(const std::string& source, const std::string& sortie) {
    const auto lu = Fn_LitSource(source);
    if (!lu.lisible) {
        return Fn_ErreurFichier(source, "fichier absent ou illisible");
    }
    for (const auto& erreur : lu.erreurs) {
        std::cerr << source << " : " << erreur << "\n";
    }
    if (!lu.erreurs.empty()) {
        return kSortieInvalide;
    }
    const auto ecriture = EcritFichierCode(sortie, lu.texte);
    if (!ecriture.reussi) {
        return Fn_ErreurFichier(sortie, "écriture impossible (" + ecriture.raison + ")");
    }
    return kSortieReussie;
}
