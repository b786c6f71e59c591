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
    // A text editor may save the record with bare LF line ends: the value stops at
    // the first LF, without the CR that stands before it in the game's own texts.
    auto fin = texte.find('\n', debut);
    if (fin == std::string::npos) {
        fin = texte.size();
    } else if (fin > debut && texte[fin - 1] == '\r') {
        --fin;
    }
    return Fn_SansEspaces(texte.substr(debut, fin - debut));
}
