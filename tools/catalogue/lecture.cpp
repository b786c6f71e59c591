// Reading a catalogue.
#include "lecture.hpp"

#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "texte_balise.hpp"

// Lines are split on LF and a CR just before it is dropped, so LF and CR LF sources read alike,
// and a last line without LF is still read. A line that cannot be converted is left out of texte
// and reported with its 1-based number, so texte lacks lines whenever erreurs is not empty.
CatalogueLu Fn_LitSource(const std::string& chemin) {
    CatalogueLu lu;
    const Lecture fichier = Fn_LitFichierRegulier(chemin, kGenreCatalogue);
    if (fichier.issue != IssueLecture::Lu) {
        return lu;
    }
    const std::string& brut = fichier.octets;
    lu.lisible = true;
    std::size_t debut = 0;
    int numero = 0;
    while (debut < brut.size()) {
        auto fin = brut.find('\n', debut);
        if (fin == std::string::npos) {
            fin = brut.size();
        }
        std::string ligne = brut.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r') {
            ligne.pop_back();
        }
        const auto cp = Fn_Utf8VersCp1252(ligne);
        if (!cp) {
            lu.erreurs.push_back("ligne " + std::to_string(numero) +
                                 " de la source : UTF-8 invalide ou caractère absent de "
                                 "Windows-1252");
            continue;
        }
        lu.texte += *cp + kFinLigne;
    }
    return lu;
}

CatalogueLu Fn_LitCatalogue(const std::string& chemin) {
    const std::string clair = Fn_LitFichierCode(chemin, kGenreCatalogue);
    // An empty plain text means the file is not a catalogue scrambled with this key, so the file
    // is read again as a plain source.
    if (clair.empty()) {
        return Fn_LitSource(chemin);
    }
    CatalogueLu lu;
    lu.lisible = true;
    lu.texte = clair;
    return lu;
}

std::string Fn_TexteSource(const std::string& catalogue) {
    std::string source;
    std::size_t debut = 0;
    while (debut < catalogue.size()) {
        auto fin = catalogue.find(kFinLigne, debut);
        if (fin == std::string::npos) {
            fin = catalogue.size();
        }
        source += Fn_Cp1252VersUtf8(catalogue.substr(debut, fin - debut)) + "\n";
        // Skips the two bytes of kFinLigne. A last line without it still ends in LF.
        debut = fin + 2;
    }
    return source;
}
