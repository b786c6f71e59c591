// The two models of reasoning and the grade of a level.
#include "raisonnement.hpp"

#include "jugement.hpp"
#include "relations.hpp"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

struct LigneSimple {
    int a; // index of the character in the cast
    unsigned permises;
};

struct LigneDouble {
    char relation;
    int a;
    int b;
};

bool Fn_EstPlace(unsigned places) {
    return std::popcount(places) == 1;
}

class Raisonneur {
public:
    explicit Raisonneur(const Probleme& probleme) { m_valide = prepare(probleme); }

    Deroulement deroule(Modele modele) const;

private:
    bool prepare(const Probleme& probleme);
    bool ajouteLigne(const LigneCodee& ligne, const std::string& distribution);
    Places tourEtapes(const Places& avant) const;
    bool etapePaire(Places& places) const;
    unsigned soutenues(const LigneDouble& ligne, bool pourPremier, unsigned autres) const;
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
    return std::all_of(probleme.codes.begin(), probleme.codes.end(), [&](const std::string& code) {
        return ajouteLigne(Fn_DecodeLigne(code), distribution);
    });
}

// A line the board would refuse (a letter outside the cast, a character compared
// with itself) makes the whole level one that no model takes on.
bool Raisonneur::ajouteLigne(const LigneCodee& ligne, const std::string& distribution) {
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
        m_simples.push_back({static_cast<int>(a), permises});
        return true;
    }
    if (a == b) {
        return false;
    }
    m_doubles.push_back({ligne.relation, static_cast<int>(a), static_cast<int>(b)});
    return true;
}

// The places of the line's first character (or of its second) that some place in
// `autres` of the other character, a different one, makes the line true with.
unsigned Raisonneur::soutenues(const LigneDouble& ligne, bool pourPremier, unsigned autres) const {
    unsigned soutenues = 0;
    for (int i = 0; i < m_taille; ++i) {
        for (int j = 0; j < m_taille; ++j) {
            if (i == j || (autres >> j & 1u) == 0) {
                continue;
            }
            const int p = pourPremier ? i + 1 : j + 1;
            const int q = pourPremier ? j + 1 : i + 1;
            if (Fn_RelationVraie(ligne.relation, p, q, m_largeur)) {
                soutenues |= 1u << i;
                break;
            }
        }
    }
    return soutenues;
}

// Rules (a) to (d), each read on the state at the start of the round.
Places Raisonneur::tourEtapes(const Places& avant) const {
    Places apres = avant;
    const auto n = static_cast<std::size_t>(m_taille);
    for (const auto& ligne : m_simples) {
        apres[static_cast<std::size_t>(ligne.a)] &= ligne.permises;
    }
    for (const auto& ligne : m_doubles) {
        const unsigned pa = avant[static_cast<std::size_t>(ligne.a)];
        const unsigned pb = avant[static_cast<std::size_t>(ligne.b)];
        if (Fn_EstPlace(pa)) {
            apres[static_cast<std::size_t>(ligne.b)] &= soutenues(ligne, false, pa);
        }
        if (Fn_EstPlace(pb)) {
            apres[static_cast<std::size_t>(ligne.a)] &= soutenues(ligne, true, pb);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!Fn_EstPlace(avant[i])) {
            continue;
        }
        for (std::size_t k = 0; k < n; ++k) {
            apres[k] &= k == i ? ~0u : ~avant[i];
        }
    }
    for (int j = 0; j < m_taille; ++j) {
        std::size_t seul = n;
        int nombre = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (avant[i] >> j & 1u) {
                seul = i;
                ++nombre;
            }
        }
        if (nombre == 1) {
            apres[seul] &= 1u << j;
        }
    }
    return apres;
}

// Rule (e) on the first line, in sheet order, that takes a place away.
bool Raisonneur::etapePaire(Places& places) const {
    for (const auto& ligne : m_doubles) {
        auto& pa = places[static_cast<std::size_t>(ligne.a)];
        auto& pb = places[static_cast<std::size_t>(ligne.b)];
        if (Fn_EstPlace(pa) || Fn_EstPlace(pb)) {
            continue;
        }
        const unsigned nouvellesA = pa & soutenues(ligne, true, pb);
        const unsigned nouvellesB = pb & soutenues(ligne, false, pa);
        if (nouvellesA != pa || nouvellesB != pb) {
            pa = nouvellesA;
            pb = nouvellesB;
            return true;
        }
    }
    return false;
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
    Places places = m_depart;
    while (possible(places) && !toutPlace(places)) {
        const Places suivant = tourEtapes(places);
        if (suivant != places) {
            places = suivant;
            ++deroulement.tours;
            continue;
        }
        if (modele != Modele::Paires || !etapePaire(places)) {
            break;
        }
        ++deroulement.tours;
        ++deroulement.etapesPaires;
    }
    deroulement.resolu = possible(places) && toutPlace(places) && lignesTenues(places);
    deroulement.places = places;
    return deroulement;
}

} // namespace

int Grade::difficulte() const {
    // Each part weighs more than any value of the parts after it: rounds and pair
    // steps never reach kBase, since each takes at least one place away out of
    // at most twelve times twelve, and a sheet has at most eleven lines.
    constexpr int kBase = 200;
    return ((static_cast<int>(modele) * kBase + tours) * kBase + etapesPaires) *
               (kLignesParFiche + 1) +
           lignes;
}

Deroulement Fn_Raisonne(const Probleme& probleme, Modele modele) {
    return Raisonneur(probleme).deroule(modele);
}

Grade Fn_Grade(const Probleme& probleme) {
    Grade grade;
    grade.lignes = static_cast<int>(probleme.codes.size());
    const auto etapes = Fn_Raisonne(probleme, Modele::Etapes);
    if (etapes.resolu) {
        grade.modele = Modele::Etapes;
        grade.tours = etapes.tours;
        return grade;
    }
    const auto paires = Fn_Raisonne(probleme, Modele::Paires);
    grade.modele = paires.resolu ? Modele::Paires : Modele::Aucun;
    grade.tours = paires.tours;
    grade.etapesPaires = paires.etapesPaires;
    return grade;
}
