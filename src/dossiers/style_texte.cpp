// The text style from the class's settings and the computer's command line.
#include "style_texte.hpp"

#include "reglages_classe.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The three keys the command line accepts; any other key, or an argument not shaped as
// "--KEY=VALUE", is refused in Fn_ReglagesLigneDeCommande.
constexpr std::array<std::string_view, 3> kReglagesDuTexte{kReglageTaille, kReglageEspacement,
                                                           kReglageMajuscules};

// The value of `cle`, from `poste` when it gives one, else from `classe`; empty when
// neither gives one the setting knows.
std::string Fn_Valeur(const Reglages& classe, const Reglages& poste, const std::string& cle) {
    // poste is tried before classe, so a computer's valid value wins; a poste value that
    // Fn_DefautReglageClasse rejects falls through to the class's value instead of blanking it.
    for (const Reglages* reglages : {&poste, &classe}) {
        const std::string valeur = Fn_Reglage(*reglages, cle);
        if (!valeur.empty() && Fn_DefautReglageClasse(cle, valeur).empty()) {
            return valeur;
        }
    }
    return {};
}

} // namespace

StyleTexte Fn_StyleTexte(const Reglages& classe, const Reglages& poste) {
    StyleTexte style;
    // Anything but "grande" (unset, "normale") leaves the default size of 1.0.
    if (Fn_Valeur(classe, poste, kReglageTaille) == "grande") {
        style.taille = kTailleGrande;
    }
    style.espace = Fn_Valeur(classe, poste, kReglageEspacement) == "large";
    style.majuscules = Fn_Valeur(classe, poste, kReglageMajuscules) == "oui";
    return style;
}

Reglages Fn_ReglagesLigneDeCommande(const std::vector<std::string>& arguments) {
    Reglages lus;
    for (const auto& argument : arguments) {
        const auto egal = argument.find('=');
        // "--taille=grande" gives the key "taille" (egal - 2 characters from index 2) and the
        // value "grande"; an argument without "--" or "=" gets an empty key, which matches no text
        // setting and so is refused with the usage message.
        const std::string cle = argument.starts_with("--") && egal != std::string::npos
                                    ? argument.substr(2, egal - 2)
                                    : std::string();
        const std::string valeur = cle.empty() ? std::string() : argument.substr(egal + 1);
        const bool duTexte = std::find(kReglagesDuTexte.begin(), kReglagesDuTexte.end(), cle) !=
                             kReglagesDuTexte.end();
        const std::string defaut =
            duTexte ? Fn_DefautReglageClasse(cle, valeur)
                    : "« " + argument +
                          " » n'est pas un réglage du jeu : --taille=normale|grande, "
                          "--espacement=normal|large ou --majuscules=non|oui.";
        if (!defaut.empty()) {
            // Refusals are joined with newlines, one per refused argument, and a refused argument
            // is never stored in valeurs.
            lus.refus += (lus.refus.empty() ? "" : "\n") + defaut;
            continue;
        }
        // A key given twice keeps its last accepted value.
        lus.valeurs[cle] = valeur;
    }
    return lus;
}
