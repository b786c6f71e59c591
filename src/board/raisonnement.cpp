// The two models of reasoning, and why each place was taken away.
#include "raisonnement.hpp"

#include "jugement.hpp"
#include "relations.hpp"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

struct LigneSimple {
    int numero; // the line's index in the codes
    int a;      // index of the character in the cast
    unsigned permises;
};

struct LigneDouble {
    int numero;
    char relation;
    int a;
    int b;
};

// Why a place was taken away from a character.
struct Raison {
    JeuLignes lignes = 0;      // every line the taking rests on
    int ligne = -1;            // the line of the rule that took it; -1 for rules (c) and (d)
    int tour = 0;              // the round it was taken in, from 1
    bool seulPossible = false; // taken by rule (d)
};

// [character][position]: for a place a character never had, no line.
using Raisons = std::array<std::array<Raison, kNombreScenes>, kNombreScenes>;

struct Etat {
    Places places{};
    Raisons raisons{};
};

JeuLignes Fn_Ligne(int numero) {
    return numero < 64 ? JeuLignes{1} << numero : 0;
}

bool Fn_EstPlace(unsigned places) {
    return std::popcount(places) == 1;
}

// Takes away from character i the places of the round's start that `garder` leaves
// out, with their reasons: the first found in the round, or, when `remplace`, a
// later one resting on fewer lines, so that a hint never names a line it needs not.
template <class RaisonDe>
void RetirePlaces(Etat& apres, const Etat& avant, int i, unsigned garder, bool remplace,
                  RaisonDe raisonDe) {
    const auto k = static_cast<std::size_t>(i);
    const unsigned otees = avant.places[k] & ~garder;
    for (int j = 0; j < kNombreScenes; ++j) {
        if ((otees >> j & 1u) == 0) {
            continue;
        }
        Raison& raison = apres.raisons[k][static_cast<std::size_t>(j)];
        const Raison nouvelle = raisonDe(j);
        const bool encoreLa = (apres.places[k] >> j & 1u) != 0;
        if (encoreLa ||
            (remplace && std::popcount(nouvelle.lignes) < std::popcount(raison.lignes))) {
            raison = nouvelle;
        }
    }
    apres.places[k] &= garder;
}

class Raisonneur {
public:
    explicit Raisonneur(const Probleme& probleme) { m_valide = prepare(probleme); }

    Deroulement deroule(Modele modele) const;
    Deduction deduction(const Poses& poses) const;

private:
    bool prepare(const Probleme& probleme);
    bool ajouteLigne(int numero, const LigneCodee& ligne, const std::string& distribution);
    bool avance(Etat& etat, Modele modele, int tour, bool& paire) const;
    Etat tourEtapes(const Etat& avant, int tour) const;
    bool etapePaire(Etat& etat, int tour) const;
    void retireNonSoutenues(Etat& apres, const Etat& avant, const LigneDouble& ligne,
                            bool pourPremier, int tour) const;
    unsigned soutenues(const LigneDouble& ligne, bool pourPremier, unsigned autres) const;
    bool vraie(const LigneDouble& ligne, bool pourPremier, int i, int j) const;
    Deduction explique(const Etat& etat, int personnage) const;
    bool possible(const Places& places) const;
    bool toutPlace(const Places& places) const;
    bool lignesTenues(const Places& places) const;

    bool m_valide = false;
    int m_taille = 0;
    int m_largeur = 3;
    Places m_depart{};
    std::vector<LigneSimple> m_simples;
    std::vector<LigneDouble> m_doubles; // in sheet order, the order (e) reads them in
};

bool Raisonneur::prepare(const Probleme& probleme) {
    const auto& distribution = probleme.distribution;
    const auto depart = Fn_PlacesDeDepart(distribution);
    if (!depart) {
        return false;
    }
    m_depart = *depart;
    m_taille = static_cast<int>(distribution.size());
    m_largeur = Fn_Largeur(distribution.size());
    for (std::size_t l = 0; l < probleme.codes.size(); ++l) {
        if (!ajouteLigne(static_cast<int>(l), Fn_DecodeLigne(probleme.codes[l]), distribution)) {
            return false;
        }
    }
    return true;
}

// A line the board would refuse (a letter outside the cast, a character compared
// with itself) makes the whole level one that no model takes on.
bool Raisonneur::ajouteLigne(int numero, const LigneCodee& ligne, const std::string& distribution) {
    if (!ligne.bienFormee) {
        return false;
    }
    const bool deux = Fn_RelationADeuxPersonnages(ligne.relation);
    const auto a = distribution.find(ligne.premier);
    const auto b = deux ? distribution.find(ligne.second) : a;
    if (a == std::string::npos || b == std::string::npos) {
        return false;
    }
    if (!deux) {
        unsigned permises = 0;
        for (int j = 0; j < m_taille; ++j) {
            if (Fn_RelationVraie(ligne.relation, j + 1, 0, m_largeur)) {
                permises |= 1u << j;
            }
        }
        m_simples.push_back({numero, static_cast<int>(a), permises});
        return true;
    }
    if (a == b) {
        return false;
    }
    m_doubles.push_back({numero, ligne.relation, static_cast<int>(a), static_cast<int>(b)});
    return true;
}

// The line with its first character (or its second) at position i and the other
// one at position j, two different positions.
bool Raisonneur::vraie(const LigneDouble& ligne, bool pourPremier, int i, int j) const {
    const int p = pourPremier ? i + 1 : j + 1;
    const int q = pourPremier ? j + 1 : i + 1;
    return i != j && Fn_RelationVraie(ligne.relation, p, q, m_largeur);
}

// The places of the line's first character (or of its second) that some place in
// `autres` of the other character makes the line true with.
unsigned Raisonneur::soutenues(const LigneDouble& ligne, bool pourPremier, unsigned autres) const {
    unsigned soutenues = 0;
    for (int i = 0; i < m_taille; ++i) {
        for (int j = 0; j < m_taille; ++j) {
            if ((autres >> j & 1u) != 0 && vraie(ligne, pourPremier, i, j)) {
                soutenues |= 1u << i;
                break;
            }
        }
    }
    return soutenues;
}

// Rules (b) and (e): the line takes away from one of its characters the places no
// place left to the other makes it true with. Such a place rests on the line and
// on whatever took away the other's places that would have made it true.
void Raisonneur::retireNonSoutenues(Etat& apres, const Etat& avant, const LigneDouble& ligne,
                                    bool pourPremier, int tour) const {
    const auto autre = static_cast<std::size_t>(pourPremier ? ligne.b : ligne.a);
    const unsigned autres = avant.places[autre];
    RetirePlaces(apres, avant, pourPremier ? ligne.a : ligne.b,
                 soutenues(ligne, pourPremier, autres), true, [&](int i) {
                     Raison raison{Fn_Ligne(ligne.numero), ligne.numero, tour, false};
                     for (int j = 0; j < m_taille; ++j) {
                         if ((autres >> j & 1u) == 0 && vraie(ligne, pourPremier, i, j)) {
                             raison.lignes |=
                                 avant.raisons[autre][static_cast<std::size_t>(j)].lignes;
                         }
                     }
                     return raison;
                 });
}

// Rules (a) to (d), each read on the state at the start of the round.
Etat Raisonneur::tourEtapes(const Etat& avant, int tour) const {
    Etat apres = avant;
    const auto n = static_cast<std::size_t>(m_taille);
    for (const auto& ligne : m_simples) {
        RetirePlaces(apres, avant, ligne.a, ligne.permises, true, [&](int) {
            return Raison{Fn_Ligne(ligne.numero), ligne.numero, tour, false};
        });
    }
    for (const auto& ligne : m_doubles) {
        if (Fn_EstPlace(avant.places[static_cast<std::size_t>(ligne.a)])) {
            retireNonSoutenues(apres, avant, ligne, false, tour);
        }
        if (Fn_EstPlace(avant.places[static_cast<std::size_t>(ligne.b)])) {
            retireNonSoutenues(apres, avant, ligne, true, tour);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!Fn_EstPlace(avant.places[i])) {
            continue;
        }
        // Where a placed character stands rests on every line that took its other places.
        Raison raison{0, -1, tour, false};
        for (const Raison& r : avant.raisons[i]) {
            raison.lignes |= r.lignes;
        }
        for (std::size_t k = 0; k < n; ++k) {
            if (k != i) {
                RetirePlaces(apres, avant, static_cast<int>(k), ~avant.places[i], true,
                             [&](int) { return raison; });
            }
        }
    }
    for (int j = 0; j < m_taille; ++j) {
        std::size_t seul = n;
        int nombre = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (avant.places[i] >> j & 1u) {
                seul = i;
                ++nombre;
            }
        }
        if (nombre != 1) {
            continue;
        }
        // The place is the one character's because the others lost it.
        Raison raison{0, -1, tour, true};
        for (std::size_t i = 0; i < n; ++i) {
            raison.lignes |= i == seul ? 0 : avant.raisons[i][static_cast<std::size_t>(j)].lignes;
        }
        RetirePlaces(apres, avant, static_cast<int>(seul), 1u << j, false,
                     [&](int) { return raison; });
    }
    return apres;
}

// Rule (e) on the first line, in sheet order, that takes a place away.
bool Raisonneur::etapePaire(Etat& etat, int tour) const {
    for (const auto& ligne : m_doubles) {
        const unsigned pa = etat.places[static_cast<std::size_t>(ligne.a)];
        const unsigned pb = etat.places[static_cast<std::size_t>(ligne.b)];
        if (Fn_EstPlace(pa) || Fn_EstPlace(pb)) {
            continue;
        }
        if ((pa & soutenues(ligne, true, pb)) != pa || (pb & soutenues(ligne, false, pa)) != pb) {
            const Etat avant = etat;
            retireNonSoutenues(etat, avant, ligne, true, tour);
            retireNonSoutenues(etat, avant, ligne, false, tour);
            return true;
        }
    }
    return false;
}

// One round that changes something: the step rules, or rule (e) once they are
// spent when the model has it (`paire` then says so); false when the model is stuck.
bool Raisonneur::avance(Etat& etat, Modele modele, int tour, bool& paire) const {
    Etat suivant = tourEtapes(etat, tour);
    paire = false;
    if (suivant.places != etat.places) {
        etat = suivant;
        return true;
    }
    paire = modele == Modele::Paires && etapePaire(etat, tour);
    return paire;
}

// No character without a place, no two characters placed on one place, and every
// place still open to someone: the board can still be filled.
bool Raisonneur::possible(const Places& places) const {
    unsigned prises = 0;
    unsigned ouvertes = 0;
    for (int i = 0; i < m_taille; ++i) {
        const unsigned p = places[static_cast<std::size_t>(i)];
        if (p == 0 || (Fn_EstPlace(p) && (prises & p) != 0)) {
            return false;
        }
        prises |= Fn_EstPlace(p) ? p : 0u;
        ouvertes |= p;
    }
    return ouvertes == (1u << m_taille) - 1;
}

bool Raisonneur::toutPlace(const Places& places) const {
    return std::all_of(places.begin(), places.begin() + m_taille, Fn_EstPlace);
}

// Every line true on the placement reached, judged as the check judges it.
bool Raisonneur::lignesTenues(const Places& places) const {
    const auto position = [&](int i) {
        return std::countr_zero(places[static_cast<std::size_t>(i)]) + 1;
    };
    const bool simples = std::all_of(m_simples.begin(), m_simples.end(), [&](const auto& l) {
        return (l.permises & places[static_cast<std::size_t>(l.a)]) != 0;
    });
    return simples && std::all_of(m_doubles.begin(), m_doubles.end(), [&](const auto& l) {
               return Fn_RelationVraie(l.relation, position(l.a), position(l.b), m_largeur);
           });
}

Deroulement Raisonneur::deroule(Modele modele) const {
    Deroulement deroulement;
    if (!m_valide) {
        return deroulement;
    }
    Etat etat;
    etat.places = m_depart;
    bool paire = false;
    while (possible(etat.places) && !toutPlace(etat.places) &&
           avance(etat, modele, deroulement.tours + 1, paire)) {
        ++deroulement.tours;
        deroulement.etapesPaires += paire ? 1 : 0;
    }
    deroulement.resolu =
        possible(etat.places) && toutPlace(etat.places) && lignesTenues(etat.places);
    deroulement.places = etat.places;
    return deroulement;
}

// Why the character just placed has its one place: the lines that took its other
// places away, or, when rule (d) placed it, those that took that place from the
// others. The line read last is the one that took a place in the latest round, the
// last on the sheet of those that took one in that round.
Deduction Raisonneur::explique(const Etat& etat, int personnage) const {
    const auto i = static_cast<std::size_t>(personnage);
    Deduction deduction;
    deduction.personnage = personnage;
    deduction.position = std::countr_zero(etat.places[i]);
    const auto position = static_cast<std::size_t>(deduction.position);
    deduction.seulPossible = std::any_of(etat.raisons[i].begin(), etat.raisons[i].end(),
                                         [](const Raison& r) { return r.seulPossible; });
    std::vector<Raison> raisons;
    for (std::size_t k = 0; k < static_cast<std::size_t>(m_taille); ++k) {
        if (deduction.seulPossible && k != i) {
            raisons.push_back(etat.raisons[k][position]);
        } else if (!deduction.seulPossible && k != position) {
            raisons.push_back(etat.raisons[i][k]);
        }
    }
    int tourDecisif = 0;
    for (const Raison& r : raisons) {
        deduction.lignes |= r.lignes;
        if (r.ligne >= 0 &&
            (r.tour > tourDecisif || (r.tour == tourDecisif && r.ligne > deduction.decisive))) {
            tourDecisif = r.tour;
            deduction.decisive = r.ligne;
        }
    }
    return deduction;
}

Deduction Raisonneur::deduction(const Poses& poses) const {
    if (!m_valide) {
        return {};
    }
    Etat etat;
    etat.places = m_depart;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_taille); ++i) {
        const int p = poses[i];
        if (p == kNonPose) {
            continue;
        }
        if (p < 0 || p >= m_taille || (m_depart[i] >> p & 1u) == 0) {
            return {};
        }
        etat.places[i] = 1u << p;
    }
    bool paire = false;
    for (int tour = 1; possible(etat.places) && !toutPlace(etat.places); ++tour) {
        const Places avant = etat.places;
        if (!avance(etat, Modele::Paires, tour, paire) || !possible(etat.places)) {
            return {};
        }
        Deduction meilleure;
        for (int i = 0; i < m_taille; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (Fn_EstPlace(avant[k]) || !Fn_EstPlace(etat.places[k])) {
                continue;
            }
            const Deduction candidate = explique(etat, i);
            const auto rang = [](const Deduction& d) {
                return std::pair(d.seulPossible, std::popcount(d.lignes));
            };
            if (meilleure.personnage < 0 || rang(candidate) < rang(meilleure)) {
                meilleure = candidate;
            }
        }
        if (meilleure.personnage >= 0) {
            return meilleure;
        }
    }
    return {};
}

} // namespace

Deroulement Fn_Raisonne(const Probleme& probleme, Modele modele) {
    return Raisonneur(probleme).deroule(modele);
}

std::string Fn_SolutionRaisonnee(const Probleme& probleme) {
    const Deroulement deroulement = Fn_Raisonne(probleme, Modele::Paires);
    if (!deroulement.resolu) {
        return {};
    }
    std::string placement(probleme.distribution.size(), kSceneVide);
    for (std::size_t i = 0; i < probleme.distribution.size(); ++i) {
        placement[static_cast<std::size_t>(std::countr_zero(deroulement.places[i]))] =
            probleme.distribution[i];
    }
    return placement;
}

Deduction Fn_ProchaineDeduction(const Probleme& probleme, const Poses& poses) {
    return Raisonneur(probleme).deduction(poses);
}
