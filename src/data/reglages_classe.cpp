// A class's own settings beside its records.
#include "reglages_classe.hpp"

#include "fichier_code.hpp"
#include "fichiers.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A class setting and the two values it accepts.
struct ValeursPermises {
    std::string_view cle;
    std::array<std::string_view, 2> valeurs; // the first as designed
};

constexpr std::array<ValeursPermises, 5> kReglagesClasse{{
    {kReglageIndices, {"oui", "non"}},
    {kReglageEffacement, {"eleves", "enseignant"}},
    {kReglageTaille, {"normale", "grande"}},
    {kReglageEspacement, {"normal", "large"}},
    {kReglageMajuscules, {"non", "oui"}},
}};

std::string Fn_CheminReglagesClasse(const std::string& dossier) {
    return Fn_CheminFichier(dossier, kFichierReglagesClasse);
}

} // namespace

std::vector<ReglageConnu> Fn_ReglagesClasseConnus() {
    std::vector<ReglageConnu> connus;
    for (const auto& r : kReglagesClasse) {
        // Each known setting is listed with its first value as the default.
        connus.push_back({r.cle.data(), r.valeurs[0].data()});
    }
    return connus;
}

Reglages Fn_ReglagesClasse(const std::string& dossier) {
    // The owner of the class folder is accepted as the file's owner, alongside the administrator.
    return Fn_LitReglages(Fn_CheminReglagesClasse(dossier), Fn_DecritDossier(dossier).proprietaire);
}

// Returns an empty string when the key and value are accepted; otherwise returns a French message
// for the teacher.
std::string Fn_DefautReglageClasse(const std::string& cle, const std::string& valeur) {
    const auto reglage = std::find_if(kReglagesClasse.begin(), kReglagesClasse.end(),
                                      [&cle](const ValeursPermises& r) { return r.cle == cle; });
    if (reglage == kReglagesClasse.end()) {
        std::string connus;
        for (const auto& r : kReglagesClasse) {
            // A ", " goes before every entry but the first, so the list reads as key=first|second,
            // key=first|second.
            connus += (connus.empty() ? "" : ", ") + std::string(r.cle) + "=" +
                      std::string(r.valeurs[0]) + "|" + std::string(r.valeurs[1]);
        }
        return "« " + cle + " » n'est pas un réglage de la classe : " + connus + ".";
    }
    if (std::find(reglage->valeurs.begin(), reglage->valeurs.end(), valeur) ==
        reglage->valeurs.end()) {
        return "« " + valeur + " » n'est pas une valeur de " + cle + " : " +
               std::string(reglage->valeurs[0]) + " ou " + std::string(reglage->valeurs[1]) + ".";
    }
    return {};
}

std::string Fn_EcritReglageClasse(const std::string& dossier, const std::string& cle,
                                  const std::string& valeur) {
    // A refused or missing file gives no values. In that case the rewritten file holds only the
    // setting given here.
    Reglages reglages = Fn_ReglagesClasse(dossier);
    reglages.valeurs[cle] = valeur;
    std::string texte = "# Les réglages de la classe, écrits par zapelo-classe reglage.\n";
    // std::map walks the keys in order, so the lines are written sorted by key. A key or value
    // given here that the table does not accept is dropped too.
    for (const auto& [c, v] : reglages.valeurs) {
        // Only what the class knows: a line of a pupil's or an older version's stays out.
        if (Fn_DefautReglageClasse(c, v).empty()) {
            texte += c + "=" + v + "\n";
        }
    }
    // The result is the reason that replacing the file gives.
    return Fn_RemplaceFichier(Fn_CheminReglagesClasse(dossier), texte).raison;
}
