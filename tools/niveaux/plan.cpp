// The plan of the 88 levels.
#include "plan.hpp"

#include "regles_plateau.hpp"

namespace {

struct Groupe {
    int premier;
    int dernier;
    int taille;
    int lignesMinDebut, lignesMaxDebut; // sheet length at the start of the group
    int lignesMinFin, lignesMaxFin;     // and at its end
    std::array<int, kNombreFamilles> poids;
    std::vector<Famille> requises;
    int famillesMin;
    double rangDebut = 0.1; // difficulty rank at the start of the group
    double rangFin = 0.9;   // and at its end
};

// Each group brings in one family and a larger cast, and its sheets grow longer.
const std::vector<Groupe>& Fn_Groupes() {
    using F = Famille;
    static const std::vector<Groupe> groupes = {
        {1, 4, 3, 1, 2, 1, 2, {1, 0, 0, 0, 0}, {}, 1},
        {5, 8, 3, 2, 3, 2, 3, {1, 3, 0, 0, 0}, {F::PasDansArbre}, 1},
        {9, 13, 4, 2, 3, 3, 4, {2, 2, 0, 0, 0}, {}, 1},
        {14, 18, 4, 3, 4, 3, 5, {2, 3, 0, 0, 0}, {F::PasDansArbre}, 2},
        {19, 30, 6, 3, 5, 4, 6, {2, 2, 4, 0, 0}, {F::MemeArbre}, 2},
        {31, 44, 8, 4, 7, 5, 8, {2, 2, 2, 5, 0}, {F::Voisins}, 2},
        // A board of nine is small: its levels are taken among the harder ones drawn.
        {45, 58, 9, 5, 7, 6, 8, {2, 2, 2, 2, 5}, {F::AGauche}, 3, 0.4, 0.95},
        // The twelve-character levels make one climb in difficulty, in three steps of length.
        {59, 70, 12, 7, 9, 8, 10, {3, 2, 3, 3, 3}, {}, 3, 0.1, 0.45},
        {71, 80, 12, 9, 10, 9, 10, {3, 2, 3, 3, 3}, {}, 4, 0.45, 0.7},
        {81, 88, 12, 10, 11, 10, 11, {3, 2, 3, 3, 3}, {}, 4, 0.7, 0.95},
    };
    return groupes;
}

int Fn_Interpole(int debut, int fin, double t) {
    return debut + static_cast<int>((fin - debut) * t + 0.5);
}

} // namespace

std::vector<PlanNiveau> Fn_Plan() {
    std::vector<PlanNiveau> plan;
    for (const auto& groupe : Fn_Groupes()) {
        const int etendue = groupe.dernier - groupe.premier;
        for (int numero = groupe.premier; numero <= groupe.dernier; ++numero) {
            const double t = etendue == 0 ? 0.0 : double(numero - groupe.premier) / etendue;
            PlanNiveau niveau;
            niveau.numero = numero;
            niveau.taille = groupe.taille;
            niveau.lignesMin = Fn_Interpole(groupe.lignesMinDebut, groupe.lignesMinFin, t);
            niveau.lignesMax = Fn_Interpole(groupe.lignesMaxDebut, groupe.lignesMaxFin, t);
            niveau.poids = groupe.poids;
            niveau.requises = groupe.requises;
            niveau.famillesMin = groupe.famillesMin;
            niveau.rangDifficulte = groupe.rangDebut + (groupe.rangFin - groupe.rangDebut) * t;
            plan.push_back(niveau);
        }
    }
    return plan;
}

std::string Fn_RelationsPermises(const PlanNiveau& plan) {
    std::string relations;
    const bool troisArbres = Fn_Largeur(static_cast<std::size_t>(plan.taille)) == 3;
    for (std::size_t f = 0; f < kNombreFamilles; ++f) {
        if (plan.poids[f] == 0) {
            continue;
        }
        for (const Relation& r : Fn_Relations()) {
            if (r.famille == static_cast<Famille>(f) && !(troisArbres && r.arbre == 4)) {
                relations += r.lettre;
            }
        }
    }
    return relations;
}
