// The process-wide paths and folder creation.
#include "chemins.hpp"

#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"

#include <filesystem>
#include <system_error>

std::string CheminApp;
std::string CheminRessources;
std::string CheminBilans;
std::string FichierJoueur;

void FixeChemins(const std::string& dossierProgramme) {
    CheminApp = dossierProgramme;
    if (CheminApp.empty() || CheminApp.back() != kSeparateur) {
        CheminApp += kSeparateur;
    }
    CheminRessources = CheminApp + "ressources" + kSeparateur;
    CheminBilans = CheminApp + "bilans" + kSeparateur;
}

CheminDecoupe Fn_DecoupeChemin(const std::string& chemin, char separateur) {
    CheminDecoupe decoupe;
    std::string reste;
    const std::string double_sep(2, separateur);
    if (separateur == '\\' && chemin.rfind(double_sep, 0) == 0) {
        const auto fin = chemin.find(separateur, 2);
        decoupe.racine = fin == std::string::npos ? chemin : chemin.substr(0, fin + 1);
        reste = fin == std::string::npos ? std::string{} : chemin.substr(fin + 1);
    } else if (separateur == '\\') {
        decoupe.racine = chemin.substr(0, 3);
        reste = chemin.size() > 3 ? chemin.substr(3) : std::string{};
    } else {
        const bool absolu = !chemin.empty() && chemin.front() == separateur;
        decoupe.racine = absolu ? std::string(1, separateur) : std::string{};
        reste = absolu ? chemin.substr(1) : chemin;
    }
    std::size_t debut = 0;
    while (true) {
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

std::string Fn_CheminFichier(const std::string& dossier, const std::string& nomCp1252) {
#ifdef _WIN32
    return dossier + nomCp1252;
#else
    return dossier + Fn_Cp1252VersUtf8(nomCp1252);
#endif
}
