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

// Why a settings file read is not to be trusted; empty when it is.
std::string Fn_Refus(const std::string& chemin, const Lecture& lu,
                     const Compte& proprietaireProgramme) {
    const std::string fichier = "Le fichier de réglages " + chemin;
    if (lu.issue == IssueLecture::Illisible) {
        return fichier + " ne peut pas être lu (" + lu.raison + ") : il est ignoré.";
    }
    const bool proprietaireSur = lu.proprietaire.empty() ||
                                 lu.proprietaire == Fn_CompteAdministrateur() ||
                                 lu.proprietaire == proprietaireProgramme;
    if (lu.issue == IssueLecture::Lu && (lu.ecritureOuverte || !proprietaireSur)) {
        return fichier +
               " peut être modifié par d'autres comptes que celui de l'administrateur : il est "
               "ignoré. Rendez-le à l'administrateur, retirez aux autres comptes le droit de le "
               "modifier, puis relancez le jeu.";
    }
    return {};
}

} // namespace

Reglages Fn_LitReglages(const std::string& chemin, const Compte& proprietaireProgramme) {
    Reglages lus;
    const Lecture lu = Fn_LitFichierRegulier(chemin, kGenreReglages);
    lus.refus = Fn_Refus(chemin, lu, proprietaireProgramme);
    if (!lus.refus.empty()) {
        return lus;
    }
    auto& reglages = lus.valeurs;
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
        // A key may hold a name too (a class's: "classe.CE1 Élodie").
        const auto enUtf8 = [](const std::string& texte) {
            return Fn_EstUtf8(texte) ? texte : Fn_Cp1252VersUtf8(texte);
        };
        reglages[enUtf8(Fn_SansBlancs(ligne.substr(0, egal)))] =
            enUtf8(Fn_SansBlancs(ligne.substr(egal + 1)));
    }
    return lus;
}

Reglages Fn_AvecReglagesDuSysteme(Reglages reglages,
                                  const std::map<std::string, std::string>& systeme) {
    for (const auto& [cle, valeur] : systeme) {
        reglages.valeurs[Fn_SansBlancs(cle)] = Fn_SansBlancs(valeur);
    }
    return reglages;
}

std::string Fn_Reglage(const Reglages& reglages, const std::string& cle) {
    const auto trouve = reglages.valeurs.find(cle);
    return trouve == reglages.valeurs.end() ? std::string() : trouve->second;
}
