// The plan of the 88 levels.
#include "plan.hpp"

#include "catalogue.hpp"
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
};

// Each group brings in one family and a larger cast, and its sheets grow longer.
const std::vector<Groupe>& Fn_Groupes() {
    using F = Famille;
    static const std::vector<Groupe> groupes = {
        {1, 4, 3, 1, 2, 1, 2, {1, 0, 0, 0, 0}, {}, 1},
        {5, 8, 3, 3, 3, 3, 3, {1, 3, 0, 0, 0}, {F::PasDansArbre}, 1},
        {9, 13, 4, 2, 3, 3, 4, {2, 2, 0, 0, 0}, {}, 1},
        {14, 18, 4, 3, 4, 3, 5, {2, 3, 0, 0, 0}, {F::PasDansArbre}, 2},
        {19, 30, 6, 3, 5, 4, 6, {2, 2, 4, 0, 0}, {F::MemeArbre}, 2},
        {31, 44, 8, 4, 7, 5, 8, {2, 2, 2, 5, 0}, {F::Voisins}, 2},
        {45, 58, 9, 5, 7, 6, 8, {2, 2, 2, 2, 5}, {F::AGauche}, 3},
        // The twelve-character levels make one climb in difficulty, in three steps of length.
        {59, 70, 12, 7, 9, 8, 10, {3, 2, 3, 3, 3}, {}, 3},
        {71, 80, 12, 9, 10, 9, 10, {3, 2, 3, 3, 3}, {}, 4},
        {81, 88, 12, 10, 11, 10, 11, {3, 2, 3, 3, 3}, {}, 4},
    };
    return groupes;
}

// W, "neither in the same tree nor in a tree next to it", says two negatives at
// once: it comes some levels after V, which brings its family in, on a level of
// its own.
constexpr char kRelationTardive = 'W';
constexpr int kArriveeTardive = 36;

// The last levels, harder than all the others.
constexpr int kNiveauxFinaux = 8;

// The rank of difficulty asked for along a run of levels with one cast size, from
// its first level to its last.
constexpr double kRangDebut = 0.05;
constexpr double kRangFin = 0.95;

// Along each run of one cast size, the rank of difficulty rises from the easiest
// levels drawn to the hardest; on the full board, which needs pair reasoning, the
// first level is one of step reasoning, a breather while the board grows.
void RangeParTaille(std::vector<PlanNiveau>& plan) {
    for (std::size_t debut = 0; debut < plan.size();) {
        std::size_t fin = debut;
        while (fin < plan.size() && plan[fin].taille == plan[debut].taille) {
            ++fin;
        }
        const double etendue = static_cast<double>(fin - debut - 1);
        for (std::size_t i = debut; i < fin; ++i) {
            const double t = etendue == 0 ? 0.0 : static_cast<double>(i - debut) / etendue;
            plan[i].rangDifficulte = kRangDebut + (kRangFin - kRangDebut) * t;
        }
        plan[debut].modeleMax = Modele::Etapes;
        debut = fin;
    }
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
            niveau.modeleMax = groupe.taille == kNombreScenes ? Modele::Paires : Modele::Etapes;
            if (numero < kArriveeTardive) {
                niveau.relationsRetenues = std::string(1, kRelationTardive);
            }
            niveau.relationRequise = numero == kArriveeTardive ? kRelationTardive : '\0';
            niveau.finale = numero > kNombreNiveaux - kNiveauxFinaux;
            plan.push_back(niveau);
        }
    }
    RangeParTaille(plan);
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
            const bool retenue = plan.relationsRetenues.find(r.lettre) != std::string::npos;
            if (r.famille == static_cast<Famille>(f) && !retenue &&
                !(troisArbres && r.arbre == 4)) {
                relations += r.lettre;
            }
        }
    }
    return relations;
}
