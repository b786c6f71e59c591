// Tagged text lookup and the plain-text file reader.
#include "texte_balise.hpp"

#include "fichier_code.hpp"

#include <fstream>
#include <iterator>

bool Fn_CleBienFormee(const std::string& cle) {
    return !cle.empty() && cle.front() == '[' && cle.back() == ']';
}

std::string Fn_SansEspaces(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) {
        return {};
    }
    const auto fin = texte.find_last_not_of(' ');
    return texte.substr(debut, fin - debut + 1);
}

std::string Fn_LitCle(const std::string& cle, const std::string& texte) {
    if (cle.empty()) {
        return {};
    }
    const auto position = texte.find(cle);
    if (position == std::string::npos) {
        return {};
    }
    const auto debut = position + cle.size();
    auto fin = texte.find(kFinLigne, debut);
    if (fin == std::string::npos) {
        fin = texte.size();
    }
    return Fn_SansEspaces(texte.substr(debut, fin - debut));
}

std::string Fn_LitTexte(const std::string& chemin) {
    if (!Fn_FichierExiste(chemin) || Fn_EstDossier(chemin)) {
        return {};
    }
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        return {};
    }
    const std::string brut{std::istreambuf_iterator<char>(fichier),
                           std::istreambuf_iterator<char>()};
    std::string resultat;
    resultat.reserve(brut.size() + 2);
    std::string ligne;
    bool ligneOuverte = false;
    for (std::size_t i = 0; i < brut.size(); ++i) {
        if (brut[i] != '\r') {
            ligne += brut[i];
            ligneOuverte = true;
            continue;
        }
        if (i + 1 < brut.size() && brut[i + 1] == '\n') {
            ++i;
        }
        resultat += ligne + kFinLigne;
        ligne.clear();
        ligneOuverte = false;
    }
    if (ligneOuverte) {
        resultat += ligne + kFinLigne;
    }
    return resultat;
}
