// The deduction measure.
#include "deduction.hpp"

#include "jugement.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"

#include <array>
#include <bit>

namespace {

using Domaines = std::array<unsigned, kNombreScenes>;

// A line of the level in index form: a and b are positions in the cast string, and relation is the
// code's middle character.
struct Contrainte {
    char relation;
    int a;
    int b; // -1 for a line about one character
};

// Each character's domain is a bitmask whose bit j means it may still stand on useful scene j; the
// measure shrinks these masks round by round and branches when a round changes nothing.
class Deduction {
public:
    explicit Deduction(const Probleme& probleme);
    MesureDeduction Fn_Mesure();

private:
    bool Fn_Filtre(Domaines& domaines, const Contrainte& c) const;
    bool Fn_Singletons(Domaines& domaines) const;
    bool Fn_Tour(Domaines& domaines, bool& change) const;
    bool Fn_Propage(Domaines& domaines, int& tours) const;
    void Explore(Domaines domaines, MesureDeduction& mesure, int& solutions) const;

    // m_taille counts both the characters and the places, so every place must be filled; masks use
    // bits 0 to m_taille - 1.
    int m_taille = 0;
    int m_largeur = 3;
    Domaines m_depart{};
    std::vector<Contrainte> m_contraintes;
};

// A character starts with every place of its own height, or with all places when its height is
// negative. Codes are read as a, relation, b; a character missing from the cast would give npos
// here, which is why the header asks for lines about the cast only.
Deduction::Deduction(const Probleme& probleme) {
    const auto& distribution = probleme.distribution;
    m_taille = static_cast<int>(distribution.size());
    m_largeur = Fn_Largeur(distribution.size());
    const auto utiles = Fn_ScenesUtiles(m_taille);
    for (int i = 0; i < m_taille && i < kNombreScenes; ++i) {
        const int etage = Fn_EtageDePersonnage(distribution[static_cast<std::size_t>(i)]);
        for (int j = 0; j < m_taille && j < static_cast<int>(utiles.size()); ++j) {
            if (etage < 0 || Fn_EtageDeScene(utiles[static_cast<std::size_t>(j)]) == etage) {
                m_depart[static_cast<std::size_t>(i)] |= 1u << j;
            }
        }
    }
    for (const auto& code : probleme.codes) {
        const auto a = distribution.find(code.front());
        const auto b = distribution.find(code.back());
        const bool deux = Fn_RelationADeuxPersonnages(code[1]);
        m_contraintes.push_back({code[1], static_cast<int>(a), deux ? static_cast<int>(b) : -1});
    }
}

// Removes the places of a and b that no place of the other supports.
bool Deduction::Fn_Filtre(Domaines& domaines, const Contrainte& c) const {
    auto& da = domaines[static_cast<std::size_t>(c.a)];
    if (c.b < 0) {
        for (int j = 0; j < m_taille; ++j) {
            // Places go to Fn_RelationVraie one-based, with 0 in the second character's slot.
            if (!Fn_RelationVraie(c.relation, j + 1, 0, m_largeur)) {
                da &= ~(1u << j);
            }
        }
        return da != 0;
    }
    auto& db = domaines[static_cast<std::size_t>(c.b)];
    unsigned gardeA = 0;
    unsigned gardeB = 0;
    for (int i = 0; i < m_taille; ++i) {
        for (int j = 0; j < m_taille; ++j) {
            // i != j because two characters never share a place. Example: with da = 0b011, db =
            // 0b001 and a relation true only for places (2, 1), gardeA becomes 0b010 and gardeB
            // 0b001.
            const bool possible = (da >> i & 1u) && (db >> j & 1u) && i != j;
            if (possible && Fn_RelationVraie(c.relation, i + 1, j + 1, m_largeur)) {
                gardeA |= 1u << i;
                gardeB |= 1u << j;
            }
        }
    }
    da = gardeA;
    db = gardeB;
    // False means a contradiction: some character has no place left.
    return da != 0 && db != 0;
}

// One character per place: a character sure of its place takes it from the others,
// and a place only one character can take is that character's.
bool Deduction::Fn_Singletons(Domaines& domaines) const {
    // The masks change during this loop, so a singleton made by an earlier clearing is still used
    // when i reaches it.
    for (int i = 0; i < m_taille; ++i) {
        const unsigned d = domaines[static_cast<std::size_t>(i)];
        if (std::popcount(d) != 1) {
            continue;
        }
        for (int k = 0; k < m_taille; ++k) {
            if (k != i) {
                domaines[static_cast<std::size_t>(k)] &= ~d;
            }
        }
    }
    for (int j = 0; j < m_taille; ++j) {
        int seul = -1;
        int nombre = 0;
        for (int i = 0; i < m_taille; ++i) {
            if (domaines[static_cast<std::size_t>(i)] >> j & 1u) {
                seul = i;
                ++nombre;
            }
        }
        // There are as many characters as places, so every place needs a taker; a place nobody can
        // reach is a contradiction.
        if (nombre == 0) {
            return false;
        }
        if (nombre == 1) {
            // This can only shrink the mask, since bit j was already set.
            domaines[static_cast<std::size_t>(seul)] = 1u << j;
        }
    }
    // The clearing in the first pass may have emptied a domain.
    for (int i = 0; i < m_taille; ++i) {
        if (domaines[static_cast<std::size_t>(i)] == 0) {
            return false;
        }
    }
    return true;
}

// A round applies every filter in the order of the lines, then the one-per-place rules once;
// change tells whether anything moved, so a quiet round goes uncounted.
bool Deduction::Fn_Tour(Domaines& domaines, bool& change) const {
    const Domaines avant = domaines;
    for (const auto& c : m_contraintes) {
        if (!Fn_Filtre(domaines, c)) {
            return false;
        }
    }
    if (!Fn_Singletons(domaines)) {
        return false;
    }
    change = domaines != avant;
    return true;
}

// Masks only ever lose bits, so the loop ends; tours counts the rounds that changed something, not
// the final quiet one.
bool Deduction::Fn_Propage(Domaines& domaines, int& tours) const {
    for (;;) {
        bool change = false;
        if (!Fn_Tour(domaines, change)) {
            return false;
        }
        if (!change) {
            return true;
        }
        ++tours;
    }
}

// Domains are taken by value so each branch works on its own copy.
void Deduction::Explore(Domaines domaines, MesureDeduction& mesure, int& solutions) const {
    int tours = 0;
    if (!Fn_Propage(domaines, tours)) {
        // A branch that fails adds none of its rounds to the measure.
        return;
    }
    mesure.tours += tours;
    // Branch on the character with the fewest places left, the first one on ties, to keep the tree
    // small.
    int choisi = -1;
    for (int i = 0; i < m_taille; ++i) {
        const int n = std::popcount(domaines[static_cast<std::size_t>(i)]);
        if (n > 1 &&
            (choisi < 0 || n < std::popcount(domaines[static_cast<std::size_t>(choisi)]))) {
            choisi = i;
        }
    }
    if (choisi < 0) {
        ++solutions;
        return;
    }
    // One guess is counted per branching node, whatever the number of branches.
    ++mesure.hypotheses;
    unsigned reste = domaines[static_cast<std::size_t>(choisi)];
    while (reste != 0) {
        // The lowest set bit: reste = 0b0110 gives bit = 0b0010, and reste then becomes 0b0100.
        const unsigned bit = reste & (~reste + 1);
        reste &= reste - 1;
        Domaines essai = domaines;
        essai[static_cast<std::size_t>(choisi)] = bit;
        Explore(essai, mesure, solutions);
    }
}

// Explore walks the whole tree without stopping at the first solution, so solutions counts them
// all; resolu holds only for exactly one.
MesureDeduction Deduction::Fn_Mesure() {
    MesureDeduction mesure;
    int solutions = 0;
    Explore(m_depart, mesure, solutions);
    mesure.resolu = solutions == 1;
    return mesure;
}

} // namespace

MesureDeduction Fn_MesureDeduction(const Probleme& probleme) {
    return Deduction(probleme).Fn_Mesure();
}
