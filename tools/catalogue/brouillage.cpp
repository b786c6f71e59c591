// The scrambling of a catalogue's source, apart from the other commands: the build's
// scrambling step (zapelo-brouille) is then compiled without the solver and the level
// checks that zapelo-catalogue's other commands need.
#include "commandes.hpp"

#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fichier_code.hpp"
#include "lecture.hpp"
#include "texte_balise.hpp"

#include <iostream>
#include <random>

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
    // The random prefix only makes two scramblings of one record differ; the
    // catalogue is the same for every installation, so its prefix is drawn from the
    // text itself: the same sources give the same Fiches.txt, and the same package.
    std::seed_seq graine(lu.texte.begin(), lu.texte.end());
    std::mt19937 generateur(graine);
    const std::string& cle = Fn_CleDonnees();
    const std::string prefixe = Fn_PrefixeAleatoire(Fn_LongueurPrefixe(cle), generateur);
    const auto ecriture = Fn_RemplaceFichier(sortie, Fn_Crypte(lu.texte, cle, prefixe) + kFinLigne);
    if (!ecriture.reussi) {
        return Fn_ErreurFichier(sortie, "écriture impossible (" + ecriture.raison + ")");
    }
    return kSortieReussie;
}
