// The choice of one level per plan. Along a run of levels of one cast size, the
// choice is the path through the candidates, level after level, that keeps the
// grade from falling and stays nearest to the rank the plan asks for at each level,
// found by dynamic programming.
#include "choix.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kImpossible = std::numeric_limits<double>::infinity();
// What a level as hard as the one before it costs: a rise is preferred to a flat,
// when the candidates allow one close enough to the plan's rank.
constexpr double kPenaliteEgalite = 0.1;

// Where each candidate stands among those drawn for its level: 0 the easiest, 1
// the hardest, ties sharing the mean of their places.
std::vector<double> Fn_Quantiles(const std::vector<NiveauGenere>& candidats) {
    std::vector<double> quantiles(candidats.size(), 0.5);
    if (candidats.size() < 2) {
        return quantiles;
    }
    for (std::size_t c = 0; c < candidats.size(); ++c) {
        const int d = candidats[c].grade.difficulte();
        double plusFaciles = 0;
        double egaux = 0;
        for (const auto& autre : candidats) {
            plusFaciles += autre.grade.difficulte() < d ? 1 : 0;
            egaux += autre.grade.difficulte() == d ? 1 : 0;
        }
        quantiles[c] = (plusFaciles + (egaux - 1) / 2) / static_cast<double>(candidats.size() - 1);
    }
    return quantiles;
}

// Whether candidate `c` may follow `precedent` (nullptr for a run's first level),
// and what the step costs beyond the candidate's own distance from its rank.
double Fn_CoutPassage(const NiveauGenere& c, const NiveauGenere* precedent, bool premierFinal,
                      int difficulteAvant) {
    const int d = c.grade.difficulte();
    if (premierFinal && d <= difficulteAvant) {
        return kImpossible;
    }
    if (precedent == nullptr) {
        return 0.0;
    }
    const int avant = precedent->grade.difficulte();
    // Two levels in a row with the same cast would look like one level twice.
    if (d < avant || c.probleme.distribution == precedent->probleme.distribution) {
        return kImpossible;
    }
    if (premierFinal && d <= avant) {
        return kImpossible;
    }
    return d == avant ? kPenaliteEgalite : 0.0;
}

// The run of plans [debut, fin): the candidate chosen for each, or nothing.
std::vector<std::size_t> Fn_ChoisisGroupe(const std::vector<PlanNiveau>& plans,
                                          const std::vector<std::vector<NiveauGenere>>& candidats,
                                          std::size_t debut, std::size_t fin, int difficulteAvant) {
    std::vector<std::vector<double>> cout(fin - debut);
    std::vector<std::vector<std::size_t>> venue(fin - debut);
    for (std::size_t i = debut; i < fin; ++i) {
        const auto& pool = candidats[i];
        const auto quantiles = Fn_Quantiles(pool);
        const bool premierFinal = plans[i].finale && (i == 0 || !plans[i - 1].finale);
        auto& ici = cout[i - debut];
        ici.assign(pool.size(), kImpossible);
        venue[i - debut].assign(pool.size(), 0);
        for (std::size_t c = 0; c < pool.size(); ++c) {
            const double propre = std::abs(quantiles[c] - plans[i].rangDifficulte);
            if (i == debut) {
                ici[c] = propre + Fn_CoutPassage(pool[c], nullptr, premierFinal, difficulteAvant);
                continue;
            }
            const auto& avant = cout[i - debut - 1];
            for (std::size_t p = 0; p < avant.size(); ++p) {
                const double total =
                    avant[p] + propre +
                    Fn_CoutPassage(pool[c], &candidats[i - 1][p], premierFinal, difficulteAvant);
                if (total < ici[c]) {
                    ici[c] = total;
                    venue[i - debut][c] = p;
                }
            }
        }
    }
    const auto& dernier = cout.back();
    const auto meilleur = std::min_element(dernier.begin(), dernier.end());
    if (meilleur == dernier.end() || *meilleur == kImpossible) {
        return {};
    }
    std::vector<std::size_t> choix(fin - debut);
    choix.back() = static_cast<std::size_t>(meilleur - dernier.begin());
    for (std::size_t k = choix.size() - 1; k > 0; --k) {
        choix[k - 1] = venue[k][choix[k]];
    }
    return choix;
}

} // namespace

ChoixNiveaux Fn_ChoisisNiveaux(const std::vector<PlanNiveau>& plans,
                               const std::vector<std::vector<NiveauGenere>>& candidats) {
    ChoixNiveaux resultat;
    int difficulteAvant = -1;
    for (std::size_t debut = 0; debut < plans.size();) {
        std::size_t fin = debut;
        while (fin < plans.size() && plans[fin].taille == plans[debut].taille) {
            ++fin;
        }
        const auto choix = Fn_ChoisisGroupe(plans, candidats, debut, fin, difficulteAvant);
        if (choix.empty()) {
            resultat.niveaux.clear();
            resultat.groupeSansChoix = plans[debut].numero;
            return resultat;
        }
        for (std::size_t i = debut; i < fin; ++i) {
            const auto& niveau = candidats[i][choix[i - debut]];
            resultat.niveaux.push_back(niveau);
            difficulteAvant = std::max(difficulteAvant, niveau.grade.difficulte());
        }
        debut = fin;
    }
    return resultat;
}
