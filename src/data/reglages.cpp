// Reading the installation's settings.
#include "reglages.hpp"

#include "cp1252.hpp"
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
    // Notepad may start the file with a byte-order mark.
    constexpr std::string_view kMarqueUtf8 = "\xEF\xBB\xBF";
    std::size_t debut = lu.octets.starts_with(kMarqueUtf8) ? kMarqueUtf8.size() : 0;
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
        // A file saved in the "ANSI" code page (Notepad's choice for years) holds
        // Windows-1252, not UTF-8: a folder "Élèves" is read as it was meant.
        const std::string valeur = Fn_SansBlancs(ligne.substr(egal + 1));
        reglages[Fn_SansBlancs(ligne.substr(0, egal))] =
            Fn_EstUtf8(valeur) ? valeur : Fn_Cp1252VersUtf8(valeur);
    }
    return reglages;
}

std::string Fn_Reglage(const std::map<std::string, std::string>& reglages, const std::string& cle) {
    const auto trouve = reglages.find(cle);
    return trouve == reglages.end() ? std::string() : trouve->second;
}
