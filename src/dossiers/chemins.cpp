// The game's folders and folder creation.
#include "chemins.hpp"

#include "chemin_utf8.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "reglages.hpp"
#include "reglages_systeme.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

// Adds the platform's separator unless the text already ends with one, so an empty folder becomes
// the separator alone and "a/" stays as it is.
std::string Fn_AvecSeparateur(std::string dossier) {
    if (dossier.empty() || dossier.back() != kSeparateur) {
        dossier += kSeparateur;
    }
    return dossier;
}

// On Windows a second character ':' counts as absolute, so "C:bilans" is not joined to the
// program's folder.
bool Fn_EstAbsolu(const std::string& chemin) {
    if (kSeparateur == '/') {
        return chemin.starts_with('/');
    }
    // "C:\...", "\\serveur\...", or "\..." from the drive's root.
    return (chemin.size() >= 2 && chemin[1] == ':') || chemin.starts_with('\\');
}

// The folder a setting names, with the system's separators, from the program's folder
// when it is relative.
std::string Fn_DossierRegle(const std::string& app, std::string reglage) {
    // Forward slashes are turned into backslashes before the absolute test, so "//serveur/classe"
    // becomes "\\serveur\classe" and is taken as a share rather than a relative path.
    if (kSeparateur == '\\') {
        std::replace(reglage.begin(), reglage.end(), '/', '\\');
    }
    // For example, a relative "bilans" with app "C:\Zapelo\" gives "C:\Zapelo\bilans\".
    return Fn_AvecSeparateur(Fn_EstAbsolu(reglage) ? reglage : app + reglage);
}

} // namespace

// A system's package keeps the settings where its system wants them (the Debian
// package: /etc/zapelo/zapelo.conf, a conffile that purge removes), and its build
// names that path; every other build (a shared folder, the portable folder, Windows)
// reads them beside the program.
#ifndef ZAPELO_REGLAGES
#define ZAPELO_REGLAGES ""
#endif

// A path built into a system's package wins. The macro's empty default sends every other build to
// the file beside the program.
std::string Fn_CheminReglages(const std::string& dossierProgramme) {
    constexpr std::string_view kReglagesDuPaquet = ZAPELO_REGLAGES;
    if (!kReglagesDuPaquet.empty()) {
        return std::string(kReglagesDuPaquet);
    }
    return Fn_AvecSeparateur(dossierProgramme) + kFichierReglages;
}

Chemins Fn_Chemins(const std::string& dossierProgramme, const std::string& reglageBilans) {
    Chemins chemins;
    chemins.app = Fn_AvecSeparateur(dossierProgramme);
    chemins.ressources = chemins.app + "ressources" + kSeparateur;
    // An empty setting, which is also what an absent key gives, puts the records in bilans beside
    // the program.
    chemins.bilans = reglageBilans.empty() ? chemins.app + "bilans" + kSeparateur
                                           : Fn_DossierRegle(chemins.app, reglageBilans);
    return chemins;
}

Reglages Fn_ReglagesInstallation(const std::string& dossierProgramme) {
    // The file is trusted when owned by the program folder's owner, then merged with the
    // computer's values.
    return Fn_AvecReglagesDuSysteme(Fn_LitReglages(Fn_CheminReglages(dossierProgramme),
                                                   Fn_DecritDossier(dossierProgramme).proprietaire),
                                    Fn_ReglagesDuSysteme());
}

Chemins Fn_CheminsInstallation(const std::string& dossierProgramme, const Reglages& reglages) {
    Chemins chemins = Fn_Chemins(dossierProgramme, Fn_Reglage(reglages, kReglageBilans));
    chemins.reglagesIgnores = reglages.refus;
    chemins.classes = Fn_Classes(chemins.app, reglages, chemins.bilans);
    return chemins;
}

std::vector<ClasseInstallee> Fn_Classes(const std::string& app, const Reglages& reglages,
                                        const std::string& bilans) {
    const std::string_view prefixe = kPrefixeReglageClasse;
    std::vector<ClasseInstallee> classes;
    for (const auto& [cle, valeur] : reglages.valeurs) {
        // A key must be longer than the prefix, so "classe." alone names no class, and an empty
        // folder declares none. With app "/opt/zapelo/", "classe.CM1 A=cm1a" gives the class "CM1
        // A" in "/opt/zapelo/cm1a/".
        if (cle.size() > prefixe.size() && cle.starts_with(prefixe) && !valeur.empty()) {
            classes.push_back({cle.substr(prefixe.size()), Fn_DossierRegle(app, valeur)});
        }
    }
    // Callers can rely on at least one class.
    if (classes.empty()) {
        classes.push_back({kNomClasseUnique, bilans});
    }
    return classes;
}

std::string Fn_CleClasse(const std::string& nom) {
    const auto cp1252 = Fn_Utf8VersCp1252(nom);
    // A name that Windows-1252 cannot hold gets an empty key instead of a folded one.
    if (!cp1252) {
        return {};
    }
    return Fn_NomReplie(*cp1252);
}

const ClasseInstallee* Fn_ClasseNommee(const std::vector<ClasseInstallee>& classes,
                                       const std::string& nom) {
    const std::string cle = Fn_CleClasse(nom);
    const auto trouvee = std::find_if(classes.begin(), classes.end(), [&cle](const auto& c) {
        // An empty key never matches, so two names that both fail the conversion are not taken as
        // the same class.
        return !cle.empty() && Fn_CleClasse(c.nom) == cle;
    });
    return trouvee == classes.end() ? nullptr : &*trouvee;
}

Chemins Fn_CheminsInstallation(const std::string& dossierProgramme) {
    return Fn_CheminsInstallation(dossierProgramme, Fn_ReglagesInstallation(dossierProgramme));
}

CheminDecoupe Fn_DecoupeChemin(const std::string& chemin, char separateur) {
    CheminDecoupe decoupe;
    std::string reste;
    // Windows takes "/" as well as "\\" between levels, and so does the setting.
    const bool windows = separateur == '\\';
    const char* separateurs = windows ? "\\/" : "/";
    const auto estSeparateur = [](char c) { return c == '/' || c == '\\'; };
    // A share's root runs through the separator after the server: "\\srv\p\x" gives "\\srv\" and
    // the levels p and x. "\\srv" alone is all root, with one empty level.
    if (windows && chemin.size() >= 2 && estSeparateur(chemin[0]) && estSeparateur(chemin[1])) {
        const auto fin = chemin.find_first_of(separateurs, 2);
        decoupe.racine = fin == std::string::npos ? chemin : chemin.substr(0, fin + 1);
        reste = fin == std::string::npos ? std::string{} : chemin.substr(fin + 1);
    } else if (windows) {
        // Any other Windows path gives up its first three characters as the root, as in "C:\".
        decoupe.racine = chemin.substr(0, 3);
        reste = chemin.size() > 3 ? chemin.substr(3) : std::string{};
    } else {
        const bool absolu = !chemin.empty() && chemin.front() == separateur;
        decoupe.racine = absolu ? std::string(1, separateur) : std::string{};
        reste = absolu ? chemin.substr(1) : chemin;
    }
    // At least one level is always pushed, and a trailing separator leaves an empty last level.
    std::size_t debut = 0;
    while (true) {
        const auto fin = reste.find_first_of(separateurs, debut);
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
        // Empty levels, from a trailing or doubled separator, are skipped. Folders that already
        // exist are passed through without being made.
        if (!niveau.empty() && !Fn_EstDossier(dossier)) {
            std::error_code erreur;
            std::filesystem::create_directory(Fn_CheminFs(dossier), erreur);
            if (erreur) {
                // The whole path asked for is reported, not the level that failed.
                return {false, chemin, erreur.message()};
            }
        }
        if (!niveau.empty()) {
            racine = dossier + kSeparateur;
        }
    }
    // A default-constructed result means success.
    return {};
}
