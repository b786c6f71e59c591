// Reading the reports folder and making the roster's entries.
#include "liste_fiches.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "texte_balise.hpp"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Fn_EstNomDeFiche(const std::string& nom) {
    constexpr std::size_t n = 4;
    return nom.size() > n && nom[0] != '.' &&
           Fn_MinusculesCp1252(nom.substr(nom.size() - n)) == kExtensionFiche;
}

} // namespace

std::vector<FicheLue> Fn_LitFiches(const std::string& dossier) {
    return Fn_LitFiches(dossier,
                        [](const std::string& chemin) { return Fn_LitFichierCode(chemin); });
}

std::vector<FicheLue> Fn_LitFiches(const std::string& dossier, const LectureFichier& lecture) {
    std::vector<FicheLue> fiches;
    std::vector<std::string> chemins;
    std::error_code erreur;
    fs::directory_iterator it(dossier, erreur);
    for (; !erreur && it != fs::directory_iterator(); it.increment(erreur)) {
        // The type the folder listing gave: a link is not a record, and is not followed.
        std::error_code ignore;
        if (it->is_symlink(ignore) || !it->is_regular_file(ignore)) {
            continue;
        }
        const auto nom = Fn_Utf8VersCp1252(it->path().filename().string());
        if (!nom || !Fn_EstNomDeFiche(*nom)) {
            continue;
        }
        fiches.push_back({*nom, {}});
        chemins.push_back(it->path().string());
    }
    auto textes = Fn_LitEnParallele(chemins, lecture);
    for (std::size_t i = 0; i < fiches.size(); ++i) {
        fiches[i].texte = std::move(textes[i]);
    }
    return fiches;
}

std::string Fn_EntreeJoueur(const std::string& nom, const std::string& fichier) {
    // A name longer than the entry box allows can only come from a file changed by
    // hand; it is cut so that the file name still starts at the 31st character.
    std::string entree = nom.substr(0, kLongueurNomMax);
    entree.append(kLargeurNomEntree - entree.size(), ' ');
    return entree + fichier;
}

std::string Fn_FichierDeEntree(const std::string& entree) {
    return entree.size() > kLargeurNomEntree ? entree.substr(kLargeurNomEntree) : std::string{};
}

std::vector<std::string> Fn_EntreesJoueurs(const std::vector<FicheLue>& fiches) {
    std::vector<std::string> entrees;
    for (const auto& fiche : fiches) {
        const auto nom = Fn_LitCle(kCleNom, fiche.texte);
        if (!nom.empty()) {
            entrees.push_back(Fn_EntreeJoueur(nom, fiche.fichier));
        }
    }
    TrieAlphabetiquement(entrees);
    return entrees;
}

std::future<std::vector<std::string>> Fn_EntreesEnFond(const std::string& dossier) {
    return std::async(std::launch::async,
                      [dossier] { return Fn_EntreesJoueurs(Fn_LitFiches(dossier)); });
}
