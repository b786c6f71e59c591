// A level script read once.
#include "script_niveau.hpp"

#include "catalogue.hpp"
#include "relations.hpp"
#include "texte_balise.hpp"

LigneCodee Fn_DecodeLigne(const std::string& code) {
    LigneCodee ligne;
    // An empty code leaves every letter '\0' and bienFormee false.
    if (code.empty()) {
        return ligne;
    }
    ligne.premier = code.front();
    if (code.size() >= 2) {
        ligne.relation = code[1];
    }
    if (code.size() >= 3) {
        ligne.second = code.back();
    }
    // The length is judged against what the relation needs. "@R" has two letters where R needs
    // three, so it is decoded but not well formed; a letter that is no relation fails whatever the
    // length.
    const std::size_t attendue = Fn_RelationADeuxPersonnages(ligne.relation) ? 3 : 2;
    ligne.bienFormee = Fn_EstRelation(ligne.relation) && code.size() == attendue;
    return ligne;
}

std::string Fn_CodeLigne(const std::string& valeur) {
    // With no space, find gives npos and the whole value is kept.
    std::string code = valeur.substr(0, valeur.find(' '));
    std::erase(code, '-');
    return code;
}

std::string Fn_CleLigne(int numero) {
    // Appended piece by piece, as Partie::bulle does, for GCC 12's -Wrestrict.
    std::string cle(1, '[');
    cle += Fn_DeuxChiffres(numero);
    cle += ']';
    return cle;
}

ScriptNiveau Fn_ScriptNiveau(const std::string& script) {
    ScriptNiveau niveau;
    niveau.distribution = Fn_SansBarres(Fn_LitCle(kCleDistribution, script));
    for (int numero = 1; numero <= kLignesParFiche; ++numero) {
        const std::string valeur = Fn_LitCle(Fn_CleLigne(numero), script);
        // A line with no value keeps its defaults, including presente false, so the check skips
        // it.
        if (valeur.empty()) {
            continue;
        }
        auto& ligne = niveau.lignes[static_cast<std::size_t>(numero - 1)];
        const auto espace = valeur.find(' ');
        ligne.presente = true;
        ligne.groupe = valeur.substr(0, espace);
        // The sentence starts at the space itself; a value with no space has no sentence.
        ligne.phrase = espace == std::string::npos ? "" : Fn_SansEspaces(valeur.substr(espace));
        ligne.code = Fn_CodeLigne(valeur);
        ligne.decodee = Fn_DecodeLigne(ligne.code);
        // Every other sign of the group, such as '-', is left out of symboles.
        for (const char c : ligne.groupe) {
            if (Fn_EstPersonnage(c) || Fn_EstRelation(c)) {
                ligne.symboles += c;
            }
        }
    }
    return niveau;
}
