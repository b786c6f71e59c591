// Tagged text lookup.
#include "texte_balise.hpp"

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
