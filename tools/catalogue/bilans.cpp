// The class's progress as CSV.
#include "bilans.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "liste_fiches.hpp"
#include "texte_balise.hpp"

#include <algorithm>

namespace {

// A name with the separator or a quote is quoted, its quotes doubled.
std::string Fn_ChampCsv(const std::string& valeur) {
    if (valeur.find_first_of(";\"") == std::string::npos) {
        return valeur;
    }
    std::string champ = "\"";
    for (const char c : valeur) {
        champ += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return champ + "\"";
}

} // namespace

std::string Fn_CsvBilans(const std::string& dossier) {
    auto fiches = Fn_LitFiches(dossier);
    std::erase_if(fiches, [](const FicheLue& f) { return Fn_LitCle(kCleNom, f.texte).empty(); });
    std::sort(fiches.begin(), fiches.end(), [](const FicheLue& x, const FicheLue& y) {
        const int ordre =
            Fn_CompareSansCasse(Fn_LitCle(kCleNom, x.texte), Fn_LitCle(kCleNom, y.texte));
        return ordre != 0 ? ordre < 0 : x.fichier < y.fichier;
    });
    std::string csv = "nom;niveau;score\n";
    for (const auto& fiche : fiches) {
        csv += Fn_ChampCsv(Fn_Cp1252VersUtf8(Fn_LitCle(kCleNom, fiche.texte))) + ";" +
               std::to_string(Fn_Entier16(Fn_LitCle(kCleCourant, fiche.texte))) + ";" +
               std::to_string(Fn_Entier32(Fn_LitCle(kCleScore, fiche.texte))) + "\n";
    }
    return csv;
}
