// The check of a sheet.
#include "jugement.hpp"

#include "predicats.hpp"
#include "texte_balise.hpp"

#include <cstdio>

int Fn_ArbreDeRelation(char relation) {
    switch (relation) {
    case 'M':
    case 'U':
        return 1;
    case 'N':
    case 'X':
        return 2;
    case 'O':
    case 'Y':
        return 3;
    case 'P':
    case 'Z':
        return 4;
    default:
        return 0;
    }
}

bool Fn_RelationVraie(char relation, int p, int q, int largeur) {
    const int d = q - p;
    switch (relation) {
    case 'M':
    case 'N':
    case 'O':
    case 'P':
        return Fn_EstDansArbre(Fn_ArbreDeRelation(relation), p, largeur);
    case 'U':
    case 'X':
    case 'Y':
    case 'Z':
        return !Fn_EstDansArbre(Fn_ArbreDeRelation(relation), p, largeur);
    case 'S':
        return Fn_EstDansLeMemeArbre(d, largeur);
    case 'T':
        return !Fn_EstDansLeMemeArbre(d, largeur);
    case 'V':
        return Fn_EstVoisin(p, d, largeur) && !Fn_EstDansLeMemeArbre(d, largeur);
    case 'W':
        return !Fn_EstVoisin(p, d, largeur) && !Fn_EstDansLeMemeArbre(d, largeur);
    case 'R':
        return Fn_EstAGauche(p, d, largeur);
    default:
        return false;
    }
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
