// The solver: a depth-first search over the characters of the cast. Lines about
// one character shrink its scenes before the search; a line about two is checked
// as soon as its second character is put down, so that a wrong branch is cut at once.
#include "solveur.hpp"

#include "jugement.hpp"
#include "relations.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int kAbsent = -1;

struct LigneBinaire {
    char relation;
    int a; // index of the character in the cast
    int b;
};

class Recherche {
public:
    Recherche(const Probleme& probleme, std::uint64_t limite, std::size_t garder)
        : m_distribution(probleme.distribution), m_limite(limite), m_garder(garder) {
        m_possible = prepare(probleme);
    }

    Resolution resultat() {
        if (m_possible) {
            ordonnePersonnages();
            explore(0, 0);
        }
        return m_resolution;
    }

private:
    bool prepare(const Probleme& probleme);
    bool ajouteLigne(const LigneCodee& ligne);

    // Keeps the positions of a character that pass the test; false when none is left.
    template <class Test> bool filtre(int personnage, Test test) {
        auto& domaine = m_domaines[static_cast<std::size_t>(personnage)];
        for (int j = 0; j < m_taille; ++j) {
            if (!test(j + 1)) {
                domaine &= ~(1u << j);
            }
        }
        return domaine != 0;
    }

    void ordonnePersonnages();
    void explore(std::size_t profondeur, unsigned occupees);
    bool controlesTenus(std::size_t profondeur) const;
    void noteSolution();

    int indice(char lettre) const {
        const auto i = lettre == '\0' ? std::string::npos : m_distribution.find(lettre);
        return i == std::string::npos ? kAbsent : static_cast<int>(i);
    }

    std::string m_distribution;
    std::uint64_t m_limite;
    std::size_t m_garder;
    bool m_possible = false;
    int m_taille = 0;
    int m_largeur = 3;
    Places m_domaines{};
    std::array<int, kNombreScenes> m_positions{}; // 1-based, as the check counts
    std::vector<LigneBinaire> m_lignes;
    std::vector<int> m_ordre;
    std::vector<std::vector<std::size_t>> m_controles; // lines complete at each depth
    Resolution m_resolution;
};

bool Recherche::prepare(const Probleme& probleme) {
    const auto depart = Fn_PlacesDeDepart(m_distribution);
    if (!depart) {
        return false;
    }
    m_domaines = *depart;
    m_taille = static_cast<int>(m_distribution.size());
    m_largeur = Fn_Largeur(m_distribution.size());
    return std::all_of(
        probleme.codes.begin(), probleme.codes.end(),
        [this](const std::string& code) { return ajouteLigne(Fn_DecodeLigne(code)); });
}

// Takes in one line; false when it is false whatever the placement. Unlike the
// reasoning models, the search takes every line the check can judge: a letter
// missing from the cast stands at position 0, as in the check, and a character
// compared with itself is tested at its own place.
bool Recherche::ajouteLigne(const LigneCodee& ligne) {
    const char relation = ligne.relation;
    const int a = indice(ligne.premier);
    const int b = indice(ligne.second);
    const int largeur = m_largeur;
    const auto vraie = [relation, largeur](int p, int q) {
        return Fn_RelationVraie(relation, p, q, largeur);
    };
    if (!Fn_RelationADeuxPersonnages(relation)) {
        return a == kAbsent ? vraie(0, 0) : filtre(a, [&](int p) { return vraie(p, 0); });
    }
    if (a == kAbsent && b == kAbsent) {
        return vraie(0, 0);
    }
    if (a == b) {
        return filtre(a, [&](int p) { return vraie(p, p); });
    }
    if (b == kAbsent) {
        return filtre(a, [&](int p) { return vraie(p, 0); });
    }
    if (a == kAbsent) {
        return filtre(b, [&](int q) { return vraie(0, q); });
    }
    m_lignes.push_back({relation, a, b});
    return true;
}

// Puts down first the character with the fewest scenes, then each time the one
// most tied by lines to those already down, so that lines are checked early.
void Recherche::ordonnePersonnages() {
    std::vector<bool> place(static_cast<std::size_t>(m_taille), false);
    std::vector<std::size_t> restantes(m_lignes.size());
    for (std::size_t l = 0; l < m_lignes.size(); ++l) {
        restantes[l] = l;
    }
    for (int rang = 0; rang < m_taille; ++rang) {
        int meilleur = kAbsent;
        int meilleurLiens = -1;
        int meilleurDomaine = kNombreScenes + 1;
        for (int i = 0; i < m_taille; ++i) {
            if (place[static_cast<std::size_t>(i)]) {
                continue;
            }
            int liens = 0;
            for (const auto& ligne : m_lignes) {
                const bool touche = ligne.a == i || ligne.b == i;
                const int autre = ligne.a == i ? ligne.b : ligne.a;
                liens += touche && place[static_cast<std::size_t>(autre)] ? 1 : 0;
            }
            const int domaine = std::popcount(m_domaines[static_cast<std::size_t>(i)]);
            if (liens > meilleurLiens || (liens == meilleurLiens && domaine < meilleurDomaine)) {
                meilleur = i;
                meilleurLiens = liens;
                meilleurDomaine = domaine;
            }
        }
        place[static_cast<std::size_t>(meilleur)] = true;
        m_ordre.push_back(meilleur);
        std::vector<std::size_t> complets;
        std::erase_if(restantes, [&](std::size_t l) {
            const auto& ligne = m_lignes[l];
            const bool complet = place[static_cast<std::size_t>(ligne.a)] &&
                                 place[static_cast<std::size_t>(ligne.b)];
            if (complet) {
                complets.push_back(l);
            }
            return complet;
        });
        m_controles.push_back(complets);
    }
}

bool Recherche::controlesTenus(std::size_t profondeur) const {
    for (const std::size_t l : m_controles[profondeur]) {
        const auto& ligne = m_lignes[l];
        const int p = m_positions[static_cast<std::size_t>(ligne.a)];
        const int q = m_positions[static_cast<std::size_t>(ligne.b)];
        if (!Fn_RelationVraie(ligne.relation, p, q, m_largeur)) {
            return false;
        }
    }
    return true;
}

void Recherche::noteSolution() {
    ++m_resolution.nombre;
    if (m_resolution.solutions.size() >= m_garder) {
        return;
    }
    std::string chaine(static_cast<std::size_t>(m_taille), kSceneVide);
    for (int i = 0; i < m_taille; ++i) {
        chaine[static_cast<std::size_t>(m_positions[static_cast<std::size_t>(i)] - 1)] =
            m_distribution[static_cast<std::size_t>(i)];
    }
    m_resolution.solutions.push_back(chaine);
}

void Recherche::explore(std::size_t profondeur, unsigned occupees) {
    if (profondeur == m_ordre.size()) {
        noteSolution();
        return;
    }
    const auto personnage = static_cast<std::size_t>(m_ordre[profondeur]);
    unsigned libres = m_domaines[personnage] & ~occupees;
    while (libres != 0) {
        if (m_limite != 0 && m_resolution.nombre >= m_limite) {
            return;
        }
        const int j = std::countr_zero(libres);
        libres &= libres - 1;
        ++m_resolution.noeuds;
        m_positions[personnage] = j + 1;
        if (controlesTenus(profondeur)) {
            explore(profondeur + 1, occupees | (1u << j));
        }
    }
}

} // namespace

Probleme Fn_ProblemeDuScript(const ScriptNiveau& script) {
    Probleme probleme;
    probleme.distribution = script.distribution;
    for (const LigneFiche& ligne : script.lignes) {
        if (ligne.presente) {
            probleme.codes.push_back(ligne.code);
        }
    }
    return probleme;
}

Resolution Fn_Resous(const Probleme& probleme, std::uint64_t limite, std::size_t garder) {
    return Recherche(probleme, limite, garder).resultat();
}

std::uint64_t Fn_NombreSolutions(const Probleme& probleme, std::uint64_t limite) {
    return Fn_Resous(probleme, limite, 0).nombre;
}

std::vector<std::size_t> Fn_LignesSuperflues(const Probleme& probleme) {
    std::vector<std::size_t> superflues;
    for (std::size_t l = 0; l < probleme.codes.size(); ++l) {
        Probleme sans = probleme;
        sans.codes.erase(sans.codes.begin() + static_cast<std::ptrdiff_t>(l));
        if (Fn_NombreSolutions(sans, 2) == 1) {
            superflues.push_back(l);
        }
    }
    return superflues;
}
