// The level catalogue.
#include "catalogue.hpp"

#include "fichier_code.hpp"
#include "texte_balise.hpp"

#include <cstdio>

std::string Fn_DeuxChiffres(int nombre) {
    char chiffres[16];
    // "%02d" pads to at least two digits without cutting longer numbers, and sixteen bytes hold
    // any int with its sign.
    std::snprintf(chiffres, sizeof chiffres, "%02d", nombre);
    return chiffres;
}

std::string Fn_ExtraitScript(const std::string& catalogue, int courant) {
    // The added CR LF ends the last line like the others, so the loop finds its end too.
    const std::string texte = catalogue + kFinLigne;
    // "07[" for level 7; a number of more than two digits gives a longer prefix,
    // which no three-character line start can match.
    const std::string prefixe = Fn_DeuxChiffres(courant) + "[";
    std::string script;
    std::size_t debut = 0;
    for (;;) {
        const auto fin = texte.find(kFinLigne, debut);
        // The loop stops at the end of the text or at an empty line (two CR LF in a row), so
        // nothing after the first blank line is read.
        if (fin == std::string::npos || fin == debut) {
            return script;
        }
        const std::string ligne = texte.substr(debut, fin - debut);
        if (ligne.compare(0, 3, prefixe) == 0) {
            script += '[';
            // Keeps the text after "NN[", with the '[' put back first: "07[Co]ABC" gives "[Co]ABC"
            // and then CR LF.
            script.append(ligne, 3);
            script += kFinLigne;
        }
        debut = fin + 2;
    }
}

std::string Fn_ChargeScriptFiche(const std::string& cheminRessources, int courant) {
    return Fn_ExtraitScript(
        Fn_LitFichierCode(cheminRessources + kFichierCatalogue, kGenreCatalogue), courant);
}

std::string Fn_SansBarres(std::string texte) {
    std::erase(texte, '|');
    return texte;
}
