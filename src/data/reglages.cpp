// Reading the installation's settings.
#include "reglages.hpp"

#include "fichiers.hpp"

namespace {

std::string Fn_SansBlancs(const std::string& texte) {
    constexpr const char* kBlancs = " \t\r";
    const auto debut = texte.find_first_not_of(kBlancs);
    if (debut == std::string::npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(kBlancs) - debut + 1);
}

} // namespace

std::map<std::string, std::string> Fn_LitReglages(const std::string& chemin) {
    std::map<std::string, std::string> reglages;
    const Lecture lu = Fn_LitFichierRegulier(chemin, kGenreReglages);
    std::size_t debut = 0;
    while (debut < lu.octets.size()) {
        auto fin = lu.octets.find('\n', debut);
        if (fin == std::string::npos) {
            fin = lu.octets.size();
        }
        const std::string ligne = Fn_SansBlancs(lu.octets.substr(debut, fin - debut));
        debut = fin + 1;
        const auto egal = ligne.find('=');
        if (ligne.empty() || ligne.front() == '#' || egal == std::string::npos) {
            continue;
        }
        reglages[Fn_SansBlancs(ligne.substr(0, egal))] = Fn_SansBlancs(ligne.substr(egal + 1));
    }
    return reglages;
}

std::string Fn_Reglage(const std::map<std::string, std::string>& reglages, const std::string& cle) {
    const auto trouve = reglages.find(cle);
    return trouve == reglages.end() ? std::string() : trouve->second;
}
