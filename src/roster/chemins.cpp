// The game's folders and folder creation.
#include "chemins.hpp"

#include "fichiers.hpp"

#include <filesystem>
#include <system_error>

Chemins Fn_Chemins(const std::string& dossierProgramme) {
    Chemins chemins;
    chemins.app = dossierProgramme;
    // The separator is added only when missing, so "C:\Jeu" and "C:\Jeu\" both give
    // "C:\Jeu\ressources\".
    if (chemins.app.empty() || chemins.app.back() != kSeparateur) {
        chemins.app += kSeparateur;
    }
    chemins.ressources = chemins.app + "ressources" + kSeparateur;
    chemins.bilans = chemins.app + "bilans" + kSeparateur;
    return chemins;
}

CheminDecoupe Fn_DecoupeChemin(const std::string& chemin, char separateur) {
    CheminDecoupe decoupe;
    std::string reste;
    const std::string double_sep(2, separateur);
    if (separateur == '\\' && chemin.rfind(double_sep, 0) == 0) {
        // The search starts at index 2 to pass the two leading separators. With no separator after
        // the server name, the whole path is the root and there is one empty level.
        const auto fin = chemin.find(separateur, 2);
        decoupe.racine = fin == std::string::npos ? chemin : chemin.substr(0, fin + 1);
        reste = fin == std::string::npos ? std::string{} : chemin.substr(fin + 1);
    } else if (separateur == '\\') {
        // The first three characters, as in "C:\", are the root. A path of three characters or
        // fewer leaves nothing to split.
        decoupe.racine = chemin.substr(0, 3);
        reste = chemin.size() > 3 ? chemin.substr(3) : std::string{};
    } else {
        const bool absolu = !chemin.empty() && chemin.front() == separateur;
        decoupe.racine = absolu ? std::string(1, separateur) : std::string{};
        reste = absolu ? chemin.substr(1) : chemin;
    }
    std::size_t debut = 0;
    while (true) {
        // Every separator ends a level, so a trailing or doubled separator gives an empty level,
        // and an empty rest gives one.
        const auto fin = reste.find(separateur, debut);
        decoupe.niveaux.push_back(
            reste.substr(debut, fin == std::string::npos ? fin : fin - debut));
        if (fin == std::string::npos) {
            break;
        }
        debut = fin + 1;
    }
    return decoupe;
}

ResultatCreation CreeDossier(const std::string& chemin) {
    const auto decoupe = Fn_DecoupeChemin(chemin, kSeparateur);
    std::string racine = decoupe.racine;
    for (const auto& niveau : decoupe.niveaux) {
        const std::string dossier = racine + niveau;
        // Empty levels are passed over without extending racine, so "C:\a\\b" makes "C:\a" then
        // "C:\a\b". Levels that already exist are left as they are.
        if (!niveau.empty() && !Fn_EstDossier(dossier)) {
            std::error_code erreur;
            std::filesystem::create_directory(dossier, erreur);
            if (erreur) {
                return {false, chemin, erreur.message()};
            }
        }
        if (!niveau.empty()) {
            racine = dossier + kSeparateur;
        }
    }
    return {};
}
