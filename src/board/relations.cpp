// The relation letters of the sheet.
#include "relations.hpp"

namespace {

using F = Famille;
using P = Predicat;

// Rows are in letter order M..Z with no gap, so row k holds the letter 'M' + k. A family groups a
// symbol with its negation (S and T, V and W), and the predicate tells them apart.
constexpr std::array<Relation, kNombreRelations> kRelations{{
    {'M', F::DansArbre, P::DansArbre, 1, false, "est dans l'arbre 1"},
    {'N', F::DansArbre, P::DansArbre, 2, false, "est dans l'arbre 2"},
    {'O', F::DansArbre, P::DansArbre, 3, false, "est dans l'arbre 3"},
    {'P', F::DansArbre, P::DansArbre, 4, false, "est dans l'arbre 4"},
    {'Q', F::Aucune, P::Jamais, 0, false, "n'est jamais à sa place"},
    {'R', F::AGauche, P::AGauche, 0, true, "est dans un arbre plus à gauche que"},
    {'S', F::MemeArbre, P::MemeArbre, 0, true, "est dans le même arbre que"},
    {'T', F::MemeArbre, P::PasMemeArbre, 0, true, "n'est pas dans le même arbre que"},
    {'U', F::PasDansArbre, P::PasDansArbre, 1, false, "n'est pas dans l'arbre 1"},
    {'V', F::Voisins, P::Voisins, 0, true, "est juste à côté de l'arbre où est"},
    {'W', F::Voisins, P::Loin, 0, true, "n'est ni dans ni juste à côté de l'arbre où est"},
    {'X', F::PasDansArbre, P::PasDansArbre, 2, false, "n'est pas dans l'arbre 2"},
    {'Y', F::PasDansArbre, P::PasDansArbre, 3, false, "n'est pas dans l'arbre 3"},
    {'Z', F::PasDansArbre, P::PasDansArbre, 4, false, "n'est pas dans l'arbre 4"},
}};

} // namespace

const std::array<Relation, kNombreRelations>& Fn_Relations() {
    return kRelations;
}

const Relation* Fn_Relation(char lettre) {
    // The bounds check comes before indexing: 'M' maps to row 0 and 'Z' to row 13, the last of the
    // fourteen.
    if (lettre < 'M' || lettre > 'Z') {
        return nullptr;
    }
    return &kRelations[static_cast<std::size_t>(lettre - 'M')];
}

Famille Fn_FamilleDeRelation(char relation) {
    const Relation* r = Fn_Relation(relation);
    // Q's own row carries Aucune, so Q answers the same as a letter that is no relation.
    return r == nullptr ? Famille::Aucune : r->famille;
}

bool Fn_EstRelation(char lettre) {
    return Fn_Relation(lettre) != nullptr;
}

bool Fn_RelationADeuxPersonnages(char relation) {
    const Relation* r = Fn_Relation(relation);
    // A letter that is no relation gives false without touching a row.
    return r != nullptr && r->deuxPersonnages;
}
