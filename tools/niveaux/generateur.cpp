// The making of one level.
#include "generateur.hpp"

#include "alea.hpp"
#include "jugement.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace {

// Levels that fit, drawn for one plan before one of them is chosen.
constexpr int kCandidats = 40;
// The cap on attempts per plan, so Fn_Candidats ends even when few levels fit.
constexpr int kEssaisMax = 20000;
// Lines tried at each step of the narrowing, the one that narrows most kept.
constexpr int kChoixParEtape = 3;

// A line true in the hidden placement, with its relation's family kept for the weighted draw.
struct Candidat {
    std::string code;
    Famille famille;
};

// The cast: at each height as many animals as the height has scenes, one less at
// the height where Zapelo stands.
std::string Fn_TireDistribution(int taille, Alea& alea) {
    const auto utiles = Fn_ScenesUtiles(taille);
    // Zapelo's height is that of a useful scene drawn at random, so a height with more scenes is
    // chosen more often.
    const int etageZapelo = Fn_EtageDeScene(utiles[alea.Fn_Tire(utiles.size())]);
    std::string distribution(1, kZapelo);
    for (int etage = 0; etage < kNombreEtages; ++etage) {
        const auto scenes = std::count_if(utiles.begin(), utiles.end(),
                                          [etage](int s) { return Fn_EtageDeScene(s) == etage; });
        std::vector<char> lettres;
        for (int k = 0; k < kNombreArbres; ++k) {
            // Each height owns kNombreArbres consecutive letters, from 'A' + etage * kNombreArbres
            // on; a height must not have more scenes than that, or the slice below runs past the
            // letters.
            lettres.push_back(static_cast<char>('A' + etage * kNombreArbres + k));
        }
        alea.Melange(lettres);
        // Example: a height with 3 scenes gets 3 animals, or 2 when Zapelo stands there, so the
        // cast has one character per useful scene.
        const auto nombre = static_cast<std::size_t>(scenes - (etage == etageZapelo ? 1 : 0));
        std::string choisies(lettres.begin(),
                             lettres.begin() + static_cast<std::ptrdiff_t>(nombre));
        // The cast reads Zapelo first, then each height's letters in order.
        std::sort(choisies.begin(), choisies.end());
        distribution += choisies;
    }
    return distribution;
}

// The height with a scene left for Zapelo once the animals have theirs.
int Fn_EtageDeZapelo(const std::string& distribution) {
    const auto utiles = Fn_ScenesUtiles(static_cast<int>(distribution.size()));
    for (int etage = 0; etage < kNombreEtages; ++etage) {
        const auto scenes = std::count_if(utiles.begin(), utiles.end(),
                                          [etage](int s) { return Fn_EtageDeScene(s) == etage; });
        const auto animaux =
            std::count_if(distribution.begin(), distribution.end(),
                          [etage](char c) { return Fn_EtageDePersonnage(c) == etage; });
        if (animaux < scenes) {
            return etage;
        }
    }
    // Reached only when no height has fewer animals than scenes.
    return 0;
}

// The hidden placement: the characters of each height shuffled over its scenes.
std::string Fn_TireCible(const std::string& distribution, Alea& alea) {
    const auto utiles = Fn_ScenesUtiles(static_cast<int>(distribution.size()));
    const int etageZapelo = Fn_EtageDeZapelo(distribution);
    // The placement is indexed by useful scene, like the domains; kSceneVide fills any scene left
    // without a character.
    std::string cible(distribution.size(), kSceneVide);
    for (int etage = 0; etage < kNombreEtages; ++etage) {
        std::vector<std::size_t> positions;
        for (std::size_t j = 0; j < utiles.size(); ++j) {
            if (Fn_EtageDeScene(utiles[j]) == etage) {
                positions.push_back(j);
            }
        }
        std::vector<char> lettres;
        for (const char c : distribution) {
            // Zapelo goes to the height left with a free scene.
            const int e = c == kZapelo ? etageZapelo : Fn_EtageDePersonnage(c);
            if (e == etage) {
                lettres.push_back(c);
            }
        }
        alea.Melange(lettres);
        // A height's letters must not outnumber its scenes, or positions[k] runs past the end.
        for (std::size_t k = 0; k < lettres.size(); ++k) {
            cible[positions[k]] = lettres[k];
        }
    }
    return cible;
}

// Every line of the allowed relations that the hidden placement makes true.
std::vector<Candidat> Fn_LignesVraies(const std::string& distribution, const std::string& cible,
                                      const std::string& relations) {
    std::vector<Candidat> candidats;
    // A two-character relation is tried on every ordered pair a != b: a cast of 5 gives 20 codes
    // for it, against 5 for a one-character relation.
    for (const char r : relations) {
        for (const char a : distribution) {
            if (!Fn_RelationADeuxPersonnages(r)) {
                const std::string code{a, r};
                if (Fn_LigneVraie(cible, Fn_DecodeLigne(code))) {
                    candidats.push_back({code, Fn_FamilleDeRelation(r)});
                }
                continue;
            }
            for (const char b : distribution) {
                const std::string code{a, r, b};
                if (a != b && Fn_LigneVraie(cible, Fn_DecodeLigne(code))) {
                    candidats.push_back({code, Fn_FamilleDeRelation(r)});
                }
            }
        }
    }
    return candidats;
}

// A family drawn by the plan's weights among those with lines left.
std::optional<Famille> Fn_TireFamille(const PlanNiveau& plan,
                                      const std::vector<Candidat>& candidats, Alea& alea) {
    // Each family present among the candidates adds its plan weight once; a family with no
    // candidate left, or with weight 0, is never drawn.
    std::array<int, kNombreFamilles> poids{};
    int total = 0;
    for (const auto& c : candidats) {
        const auto f = static_cast<std::size_t>(c.famille);
        if (poids[f] == 0) {
            poids[f] = plan.poids[f];
            total += poids[f];
        }
    }
    if (total == 0) {
        return std::nullopt;
    }
    // Example: present weights 2, 0, 3 give total 5; a draw of 3 passes family 0 (3 - 2 = 1),
    // skips family 1 and lands on family 2.
    auto tirage = static_cast<int>(alea.Fn_Tire(static_cast<std::size_t>(total)));
    for (std::size_t f = 0; f < kNombreFamilles; ++f) {
        if (tirage < poids[f]) {
            return static_cast<Famille>(f);
        }
        tirage -= poids[f];
    }
    return std::nullopt;
}

// Adds lines until one solution is left; a line that narrows nothing now never
// will, and is dropped.
bool Fn_Resserre(const PlanNiveau& plan, Probleme& probleme, std::vector<Candidat> candidats,
                 Alea& alea) {
    // The candidates are a copy, so the lines dropped here are lost only for this attempt.
    std::uint64_t nombre = Fn_NombreSolutions(probleme);
    // Each pass removes at least one candidate, since every line tried either narrows or is
    // useless; once none are left, Fn_TireFamille gives nothing and the attempt fails.
    while (nombre > 1) {
        const auto famille = Fn_TireFamille(plan, candidats, alea);
        if (!famille) {
            return false;
        }
        std::vector<std::size_t> dansFamille;
        for (std::size_t i = 0; i < candidats.size(); ++i) {
            if (candidats[i].famille == *famille) {
                dansFamille.push_back(i);
            }
        }
        alea.Melange(dansFamille);
        // At most kChoixParEtape random lines of the family are tried, each by counting solutions
        // with it added.
        dansFamille.resize(std::min<std::size_t>(dansFamille.size(), kChoixParEtape));
        std::size_t meilleur = candidats.size();
        std::uint64_t meilleurNombre = nombre;
        std::vector<std::size_t> inutiles;
        for (const std::size_t i : dansFamille) {
            Probleme essai = probleme;
            essai.codes.push_back(candidats[i].code);
            const auto n = Fn_NombreSolutions(essai);
            // Because meilleurNombre starts at nombre, any narrowing line beats it, and on ties
            // the first line tried is kept.
            if (n == nombre) {
                inutiles.push_back(i);
            } else if (n < meilleurNombre) {
                meilleur = i;
                meilleurNombre = n;
            }
        }
        if (meilleur < candidats.size()) {
            probleme.codes.push_back(candidats[meilleur].code);
            nombre = meilleurNombre;
            // The chosen line leaves the candidates too, so it is never added twice.
            inutiles.push_back(meilleur);
        }
        // Erasing from the highest index down keeps the indices still to erase valid.
        std::sort(inutiles.rbegin(), inutiles.rend());
        for (const std::size_t i : inutiles) {
            candidats.erase(candidats.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // True only when the lines leave exactly one placement.
    return nombre == 1;
}

// Takes away, in a random order, every line the solution can do without.
void Epure(Probleme& probleme, Alea& alea) {
    // Each line is tried once, in shuffled order; dropping lines only lets more placements
    // through, so a line found needed stays needed, and at the end no single line can be dropped.
    std::vector<std::string> ordre = probleme.codes;
    alea.Melange(ordre);
    for (const auto& code : ordre) {
        Probleme sans = probleme;
        // std::erase removes every copy of the code.
        std::erase(sans.codes, code);
        // Only whether the count is exactly 1 matters here.
        if (Fn_NombreSolutions(sans, 2) == 1) {
            probleme = sans;
        }
    }
}

// A level fits when its line count is within the plan's range, every required family appears, the
// required relation appears (or none is set by '\0'), and it uses at least famillesMin distinct
// families.
bool Fn_ConvientAuPlan(const PlanNiveau& plan, const Probleme& probleme) {
    const int lignes = static_cast<int>(probleme.codes.size());
    if (lignes < plan.lignesMin || lignes > plan.lignesMax) {
        return false;
    }
    std::set<Famille> familles;
    for (const auto& code : probleme.codes) {
        familles.insert(Fn_FamilleDeRelation(code[1]));
    }
    const bool requisesLa = std::all_of(plan.requises.begin(), plan.requises.end(),
                                        [&](Famille f) { return familles.count(f) > 0; });
    const bool relationLa =
        plan.relationRequise == '\0' ||
        std::any_of(probleme.codes.begin(), probleme.codes.end(),
                    [&](const std::string& code) { return code[1] == plan.relationRequise; });
    return requisesLa && relationLa && static_cast<int>(familles.size()) >= plan.famillesMin;
}

// Lines about one character first, then in the order of the families, so that
// the sheet reads from the simplest line to the hardest.
void OrdonneLignes(Probleme& probleme) {
    // The stable sort keeps the lines of one family in the order they were added.
    std::stable_sort(probleme.codes.begin(), probleme.codes.end(),
                     [](const std::string& x, const std::string& y) {
                         return Fn_FamilleDeRelation(x[1]) < Fn_FamilleDeRelation(y[1]);
                     });
}

// Pruning comes before the plan check, since the line count is final only then, and ordering comes
// before grading because the pair model uses the first fitting line of the sheet; each failure
// gives nullopt.
std::optional<NiveauGenere> Fn_Essai(const PlanNiveau& plan, Alea& alea) {
    NiveauGenere niveau;
    niveau.probleme.distribution = Fn_TireDistribution(plan.taille, alea);
    niveau.cible = Fn_TireCible(niveau.probleme.distribution, alea);
    auto candidats =
        Fn_LignesVraies(niveau.probleme.distribution, niveau.cible, Fn_RelationsPermises(plan));
    if (!Fn_Resserre(plan, niveau.probleme, candidats, alea)) {
        return std::nullopt;
    }
    Epure(niveau.probleme, alea);
    if (!Fn_ConvientAuPlan(plan, niveau.probleme)) {
        return std::nullopt;
    }
    OrdonneLignes(niveau.probleme);
    niveau.grade = Fn_Grade(niveau.probleme);
    // A level that needs a stronger model than the plan allows is rejected.
    if (niveau.grade.modele > plan.modeleMax) {
        return std::nullopt;
    }
    return niveau;
}

} // namespace

std::vector<NiveauGenere> Fn_Candidats(const PlanNiveau& plan, std::uint32_t graine) {
    // One generator serves all attempts, so each attempt draws afresh and the same seed gives the
    // same list; fewer than kCandidats levels, even none, may come back.
    Alea alea(graine);
    std::vector<NiveauGenere> trouves;
    for (int essai = 0; essai < kEssaisMax && trouves.size() < kCandidats; ++essai) {
        if (auto niveau = Fn_Essai(plan, alea)) {
            trouves.push_back(std::move(*niveau));
        }
    }
    return trouves;
}
