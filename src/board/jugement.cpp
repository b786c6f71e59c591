// The check of a sheet.
#include "jugement.hpp"

#include "predicats.hpp"
#include "relations.hpp"
#include "texte_balise.hpp"

#include <cstdio>

bool Fn_RelationVraie(char relation, int p, int q, int largeur) {
    const Relation* r = Fn_Relation(relation);
    if (r == nullptr) {
        return false;
    }
    const int d = q - p;
    switch (r->predicat) {
    case Predicat::DansArbre:
        return Fn_EstDansArbre(r->arbre, p, largeur);
    case Predicat::PasDansArbre:
        return !Fn_EstDansArbre(r->arbre, p, largeur);
    case Predicat::MemeArbre:
        return Fn_EstDansLeMemeArbre(d, largeur);
    case Predicat::PasMemeArbre:
        return !Fn_EstDansLeMemeArbre(d, largeur);
    case Predicat::Voisins:
        return Fn_EstVoisin(p, d, largeur) && !Fn_EstDansLeMemeArbre(d, largeur);
    case Predicat::Loin:
        return !Fn_EstVoisin(p, d, largeur) && !Fn_EstDansLeMemeArbre(d, largeur);
    case Predicat::AGauche:
        return Fn_EstAGauche(p, d, largeur);
    case Predicat::Jamais:
        return false;
    }
    return false;
}

bool Fn_LigneVraie(const std::string& chaine, const std::string& code) {
    if (code.size() < 2) {
        return false;
    }
    const auto pos = Fn_PositionsLigne(chaine, code);
    return Fn_RelationVraie(code[1], pos.p, pos.q, pos.largeur);
}

std::string Fn_CleLigne(int numero) {
    char cle[16];
    std::snprintf(cle, sizeof cle, "[%02d]", numero);
    return cle;
}

std::array<Verdict, kLignesParFiche> Fn_JugeScript(const std::string& chaine,
                                                   const std::string& script) {
    std::array<Verdict, kLignesParFiche> verdicts{};
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const auto valeur = Fn_LitCle(Fn_CleLigne(i), script);
        auto& verdict = verdicts[static_cast<std::size_t>(i - 1)];
        if (valeur.empty()) {
            verdict = Verdict::Absent;
            continue;
        }
        verdict = Fn_LigneVraie(chaine, Fn_CodeLigne(valeur)) ? Verdict::Vrai : Verdict::Faux;
    }
    return verdicts;
}
