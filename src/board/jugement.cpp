// The check of a sheet.
#include "jugement.hpp"

#include "predicats.hpp"
#include "relations.hpp"

// The letter is looked up in relations.hpp's table; a letter with no row gives false, so a present
// line coded with it is judged Faux, never Absent.
bool Fn_RelationVraie(char relation, int p, int q, int largeur) {
    const Relation* r = Fn_Relation(relation);
    if (r == nullptr) {
        return false;
    }
    // d is the offset from the first character's position to the second's; the tree predicates
    // read p alone, the pair predicates read d, and AGauche and the neighbour tests read both.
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
        // Voisins and Loin both rule out a shared tree, so two characters in one tree are neither
        // neighbours nor far apart.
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

bool Fn_LigneVraie(const std::string& chaine, const LigneCodee& ligne) {
    const auto pos = Fn_PositionsLigne(chaine, ligne);
    return Fn_RelationVraie(ligne.relation, pos.p, pos.q, pos.largeur);
}

Verdicts Fn_JugeScript(const std::string& chaine, const ScriptNiveau& script) {
    Verdicts verdicts{};
    // verdicts has kLignesParFiche entries, so script.lignes is read at indices 0 to
    // kLignesParFiche - 1.
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const LigneFiche& ligne = script.lignes[i];
        if (!ligne.presente) {
            verdicts[i] = Verdict::Absent;
        } else {
            verdicts[i] = Fn_LigneVraie(chaine, ligne.decodee) ? Verdict::Vrai : Verdict::Faux;
        }
    }
    return verdicts;
}
