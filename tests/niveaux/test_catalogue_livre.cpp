// The delivered catalogue, read as the game reads it: each of the 88 levels has
// one solution, keeps every rule of a level, is solved by reasoning alone, and
// the levels grow harder in order.
#include "catalogue.hpp"
#include "controle_niveaux.hpp"
#include "correlation_rangs.hpp"
#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "jugement.hpp"
#include "grade.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"
#include "solveur.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace {

// Reads the delivered catalogue of levels the way the game does and checks it. Fn_Niveaux loads
// each level's script, parses its problem and grades it. The fixture does this once per suite and
// shares the result with every test through a static pointer. The tests check the catalogue file
// for defects, that each level has exactly one solution with no superfluous line, that scripts are
// well formed, that sentences match the label file, and that difficulty rises. The progression
// rules each return a list of defect strings, which ReglesDeProgression reports one by one.
const std::string kRessources = ZAPELO_RESSOURCES_DIR "/";

// One level as loaded: its number, its raw script, the problem parsed from that script, and the
// grade computed from that problem.
struct NiveauLivre {
    int numero;
    std::string script;
    Probleme probleme;
    Grade grade;
};

// Loads levels in order from 1, so level n sits at index n-1; Fn_UneFamilleALaFois and
// Fn_RAvecUneLigneSimple index the list by that rule.
std::vector<NiveauLivre> Fn_Niveaux() {
    std::vector<NiveauLivre> niveaux;
    for (int n = 1; n <= kNombreNiveaux; ++n) {
        const auto script = Fn_ChargeScriptFiche(kRessources, n);
        const auto probleme = Fn_ProblemeDuScript(Fn_ScriptNiveau(script));
        niveaux.push_back({n, script, probleme, Fn_Grade(probleme)});
    }
    return niveaux;
}

class CatalogueLivre : public ::testing::Test {
protected:
    // Built once before the suite's first test and deleted after its last; every test reads the
    // same list through Niveaux(), which is only valid between these two calls.
    static void SetUpTestSuite() { s_niveaux = new std::vector<NiveauLivre>(Fn_Niveaux()); }
    static void TearDownTestSuite() { delete s_niveaux; }
    static const std::vector<NiveauLivre>& Niveaux() { return *s_niveaux; }

private:
    static inline std::vector<NiveauLivre>* s_niveaux = nullptr;
};

TEST_F(CatalogueLivre, SansDefaut) {
    const std::string catalogue =
        Fn_LitFichierCode(kRessources + kFichierCatalogue, kGenreCatalogue);
    // An empty read stops the test here rather than looking for defects in nothing.
    ASSERT_FALSE(catalogue.empty()) << "no scrambled Fiches.txt in " << kRessources;
    for (const auto& defaut : Fn_DefautsCatalogue(catalogue)) {
        // Each defect is reported as its own non-fatal failure, converted from CP1252 to UTF-8 for
        // the message.
        ADD_FAILURE() << Fn_Cp1252VersUtf8(defaut);
    }
}

TEST_F(CatalogueLivre, UneSeuleSolutionEtChaqueLigneNecessaire) {
    for (const auto& niveau : Niveaux()) {
        const auto resolution = Fn_Resous(niveau.probleme, 2, 1);
        // Exactly one solution is required; the full-game test makes the same call and plays that
        // single solution.
        ASSERT_EQ(resolution.nombre, 1u) << "level " << niveau.numero;
        // The game's own check accepts the solution line by line.
        for (const auto verdict :
             Fn_JugeScript(resolution.solutions[0], Fn_ScriptNiveau(niveau.script))) {
            EXPECT_NE(verdict, Verdict::Faux) << "level " << niveau.numero;
        }
        // No line may be superfluous, so removing any line of a level must change what the level
        // accepts.
        EXPECT_TRUE(Fn_LignesSuperflues(niveau.probleme).empty()) << "level " << niveau.numero;
    }
}

TEST_F(CatalogueLivre, DistributionsEtLignesBienFormees) {
    for (const auto& niveau : Niveaux()) {
        const auto& distribution = niveau.probleme.distribution;
        const auto taille = static_cast<int>(distribution.size());
        SCOPED_TRACE("level " + std::to_string(niveau.numero) + " " + distribution);
        EXPECT_TRUE(Fn_TailleDistributionValide(taille));
        EXPECT_NE(distribution.find(kZapelo), std::string::npos);
        // No character is repeated: a set drops duplicates, so a distribution such as "ABCA" gives
        // a set of 3 against a size of 4.
        EXPECT_EQ(std::set<char>(distribution.begin(), distribution.end()).size(),
                  distribution.size());
        for (const char lettre : distribution) {
            // Every character must have at least one scene it may stand on for this cast size.
            EXPECT_FALSE(Fn_ScenesPermises(lettre, taille).empty()) << lettre;
        }
        const auto& codes = niveau.probleme.codes;
        ASSERT_GE(codes.size(), 1u);
        ASSERT_LE(codes.size(), 11u);
        for (std::size_t l = 0; l < codes.size(); ++l) {
            // Script keys are numbered from 1, so code l is checked against line l+1.
            const auto valeur = Fn_LitCle(Fn_CleLigne(static_cast<int>(l) + 1), niveau.script);
            ASSERT_FALSE(valeur.empty()) << "line " << l + 1 << " missing";
            EXPECT_EQ(Fn_CodeLigne(valeur), codes[l]);
            // The sentence is what follows the first space; with no space, find gives npos and
            // npos + 1 wraps to 0, so the whole value is taken.
            const auto phrase = valeur.substr(valeur.find(' ') + 1);
            EXPECT_EQ(phrase.find_first_of("[]|"), std::string::npos) << phrase;
            EXPECT_GT(phrase.size(), 10u) << valeur;
            const std::string& code = codes[l];
            const char relation = code[1];
            const bool deux = Fn_RelationADeuxPersonnages(relation);
            // A code is a character letter and a relation letter, plus a second character letter
            // when the relation links two characters, so it has 3 letters or 2.
            ASSERT_EQ(code.size(), deux ? 3u : 2u) << code;
            ASSERT_NE(Fn_Relation(relation), nullptr) << code;
            EXPECT_NE(Fn_Relation(relation)->predicat, Predicat::Jamais) << code;
            EXPECT_NE(distribution.find(code[0]), std::string::npos) << code;
            if (deux) {
                EXPECT_NE(distribution.find(code[2]), std::string::npos) << code;
                EXPECT_NE(code[0], code[2]) << code;
            }
            if (Fn_Largeur(distribution.size()) == 3) {
                EXPECT_NE(Fn_Relation(relation)->arbre, 4) << code;
            }
        }
    }
}

// A line's tool tip and its spoken words come from the label file; the catalogue's
// sentence says the same words.
TEST_F(CatalogueLivre, EtiquettesEtPhrasesDisentLesMotsDesRelations) {
    const std::string etiquettes = Fn_LitTexte(kRessources + "etiquettes.txt");
    for (const Relation& relation : Fn_Relations()) {
        // A relation's words are stored in UTF-8 and must convert to CP1252; the label file is
        // compared in CP1252 under a key made of the relation letter in brackets.
        const auto mots = Fn_Utf8VersCp1252(relation.mots);
        ASSERT_TRUE(mots.has_value()) << relation.lettre;
        EXPECT_EQ(Fn_LitCle(std::string("[") + relation.lettre + "]", etiquettes), *mots)
            << relation.lettre;
    }
    for (const auto& niveau : Niveaux()) {
        for (std::size_t l = 0; l < niveau.probleme.codes.size(); ++l) {
            const auto valeur = Fn_LitCle(Fn_CleLigne(static_cast<int>(l) + 1), niveau.script);
            const auto mots = Fn_Utf8VersCp1252(Fn_Relation(niveau.probleme.codes[l][1])->mots);
            // Appended, not " " + ...: GCC 12's -Wrestrict at -O3.
            EXPECT_NE(valeur.find(std::string(" ").append(mots.value_or("?"))), std::string::npos)
                << "level " << niveau.numero << ": " << Fn_Cp1252VersUtf8(valeur);
        }
    }
}

TEST_F(CatalogueLivre, DifficulteCroissante) {
    // For each family, the number of the first level using it; 0 means not seen yet, which no
    // level number can be.
    std::vector<int> apparition(kNombreFamilles, 0);
    std::size_t taillePrecedente = 0;
    for (const auto& niveau : Niveaux()) {
        const auto taille = niveau.probleme.distribution.size();
        const auto lignes = niveau.probleme.codes.size();
        SCOPED_TRACE("level " + std::to_string(niveau.numero));
        // Cast sizes never shrink from one level to the next.
        EXPECT_GE(taille, taillePrecedente);
        taillePrecedente = taille;
        for (const auto& code : niveau.probleme.codes) {
            auto& premier = apparition[static_cast<std::size_t>(Fn_FamilleDeRelation(code[1]))];
            // Only the first level a family appears on is kept.
            premier = premier == 0 ? niveau.numero : premier;
        }
        if (niveau.numero <= 2) {
            EXPECT_LE(lignes, 2u) << "the help text covers the lower lines";
        }
        // With 88 levels, this covers levels 74 to 88.
        if (niveau.numero > kNombreNiveaux - 15) {
            EXPECT_EQ(taille, 12u);
            EXPECT_GE(lignes, 9u);
        }
    }
    EXPECT_EQ(Niveaux().front().probleme.distribution.size(), 3u);
    for (std::size_t f = 1; f < apparition.size(); ++f) {
        // First appearances must rise strictly with the family index. A family that is never used
        // keeps 0 and fails against the one before it, for example 0 against 5.
        EXPECT_GT(apparition[f], apparition[f - 1]) << "family " << f;
    }
}

// The rules of the sequence of levels: what a child needs to know at each level,
// and how hard it is, by the two models of reasoning.
namespace progression {

// Levels 1 to 58 (casts of 3 to 9) need step reasoning alone.
constexpr int kDernierNiveauParEtapes = 58;
// W comes this many levels after V at least.
constexpr int kEcartVW = 4;
// The lowest rank correlation accepted within a run of levels of the same cast size.
constexpr double kCorrelationMin = 0.8;
constexpr int kNiveauxFinaux = 8;

using ListeNiveaux = std::vector<NiveauLivre>;
using Defauts = std::vector<std::string>;

std::string nom(const NiveauLivre& niveau) {
    return "level " + std::to_string(niveau.numero);
}

// The first level with a line whose relation letter passes the test; 0 for none.
int Fn_PremierNiveau(const ListeNiveaux& niveaux, const std::function<bool(char)>& lettre) {
    for (const auto& niveau : niveaux) {
        for (const auto& code : niveau.probleme.codes) {
            if (lettre(code[1])) {
                return niveau.numero;
            }
        }
    }
    return 0;
}

int Fn_PremierNiveauLettre(const ListeNiveaux& niveaux, char relation) {
    return Fn_PremierNiveau(niveaux, [relation](char r) { return r == relation; });
}

int Fn_PremierNiveauFamille(const ListeNiveaux& niveaux, Famille famille) {
    return Fn_PremierNiveau(niveaux,
                            [famille](char r) { return Fn_FamilleDeRelation(r) == famille; });
}

// A grade whose model is Aucun is taken as needing a guess.
Defauts Fn_ToutParPaires(const ListeNiveaux& niveaux) {
    Defauts defauts;
    for (const auto& niveau : niveaux) {
        if (niveau.grade.modele == Modele::Aucun) {
            defauts.push_back(nom(niveau) + " needs a guess");
        }
    }
    return defauts;
}

Defauts Fn_DebutParEtapes(const ListeNiveaux& niveaux) {
    Defauts defauts;
    for (const auto& niveau : niveaux) {
        if (niveau.numero <= kDernierNiveauParEtapes && niveau.grade.modele != Modele::Etapes) {
            defauts.push_back(nom(niveau) + " needs more than step reasoning");
        }
    }
    return defauts;
}

// Each family's first level brings no other family in, is solved by step
// reasoning, and cannot do without its line of the new family.
Defauts Fn_UneFamilleALaFois(const ListeNiveaux& niveaux) {
    Defauts defauts;
    std::set<int> premiers;
    for (std::size_t f = 0; f < kNombreFamilles; ++f) {
        const auto famille = static_cast<Famille>(f);
        const int premier = Fn_PremierNiveauFamille(niveaux, famille);
        if (premier == 0) {
            defauts.push_back("family " + std::to_string(f) + " never used");
            continue;
        }
        // A level number already in the set means two families start on the same level.
        if (!premiers.insert(premier).second) {
            defauts.push_back("level " + std::to_string(premier) + " brings in two families");
        }
        // premier is a level number, so premier - 1 is its index in the list Fn_Niveaux built.
        const auto& niveau = niveaux[static_cast<std::size_t>(premier - 1)];
        if (niveau.grade.modele != Modele::Etapes) {
            defauts.push_back(nom(niveau) + " brings a family in and needs more than steps");
        }
        const auto& codes = niveau.probleme.codes;
        // Each line of the new family is removed in turn, together with any identical code, and
        // solutions are counted up to 2. More than one solution without it proves that line is
        // needed.
        const bool necessaire = std::any_of(codes.begin(), codes.end(), [&](const auto& code) {
            if (Fn_FamilleDeRelation(code[1]) != famille) {
                return false;
            }
            Probleme sans = niveau.probleme;
            std::erase(sans.codes, code);
            return Fn_NombreSolutions(sans, 2) > 1;
        });
        if (!necessaire) {
            defauts.push_back(nom(niveau) + " brings a family in on no needed line");
        }
    }
    return defauts;
}

Defauts Fn_VAvantW(const ListeNiveaux& niveaux) {
    const int v = Fn_PremierNiveauLettre(niveaux, 'V');
    const int w = Fn_PremierNiveauLettre(niveaux, 'W');
    // A missing letter or a gap under kEcartVW is a defect: V on level 10 and W on level 13 gives
    // a gap of 3, which fails.
    if (v == 0 || w == 0 || w - v < kEcartVW) {
        return {"V first on level " + std::to_string(v) + ", W on level " + std::to_string(w)};
    }
    return {};
}

Defauts Fn_RAvecUneLigneSimple(const ListeNiveaux& niveaux) {
    const int r = Fn_PremierNiveauLettre(niveaux, 'R');
    if (r == 0) {
        return {"R is never used"};
    }
    const auto& codes = niveaux[static_cast<std::size_t>(r - 1)].probleme.codes;
    const bool simple = std::any_of(codes.begin(), codes.end(), [](const auto& code) {
        return !Fn_RelationADeuxPersonnages(code[1]);
    });
    if (!simple) {
        return {"level " + std::to_string(r) + " brings R in with no line about one character"};
    }
    return {};
}

Defauts Fn_MonteeParTaille(const ListeNiveaux& niveaux) {
    Defauts defauts;
    // Walks runs of consecutive levels sharing a cast size. Sizes 3, 3, 4 give runs 1-2 and 3-3;
    // debut + 1 and fin are the 1-based first and last levels of a run.
    for (std::size_t debut = 0; debut < niveaux.size();) {
        const auto taille = niveaux[debut].probleme.distribution.size();
        std::vector<int> difficultes;
        std::size_t fin = debut;
        for (; fin < niveaux.size() && niveaux[fin].probleme.distribution.size() == taille; ++fin) {
            difficultes.push_back(niveaux[fin].grade.difficulte());
        }
        // The run's difficulties are taken in level order and must reach kCorrelationMin.
        const double correlation = Fn_CorrelationDeRangs(difficultes);
        if (correlation < kCorrelationMin) {
            defauts.push_back("levels " + std::to_string(debut + 1) + "-" + std::to_string(fin) +
                              ": rank correlation " + std::to_string(correlation));
        }
        debut = fin;
    }
    return defauts;
}

Defauts Fn_FinLaPlusDure(const ListeNiveaux& niveaux) {
    // Needs more than kNiveauxFinaux levels so that both ranges are non-empty; ReglesDeProgression
    // asserts the full count before calling.
    const auto debutFinal = niveaux.end() - kNiveauxFinaux;
    const auto difficulte = [](const NiveauLivre& a, const NiveauLivre& b) {
        return a.grade.difficulte() < b.grade.difficulte();
    };
    const auto& plusDurAvant = *std::max_element(niveaux.begin(), debutFinal, difficulte);
    const auto& plusFacileFinal = *std::min_element(debutFinal, niveaux.end(), difficulte);
    // A tie counts as a defect: the easiest final level must be strictly harder than the hardest
    // level before it.
    if (plusFacileFinal.grade.difficulte() <= plusDurAvant.grade.difficulte()) {
        return {nom(plusFacileFinal) + " is no harder than " + nom(plusDurAvant)};
    }
    return {};
}

} // namespace progression

TEST_F(CatalogueLivre, ReglesDeProgression) {
    using namespace progression;
    // Each rule pairs its name with its checker. Defects are reported as non-fatal failures
    // prefixed by the rule's name, so every rule runs even after one fails.
    const struct {
        const char* regle;
        Defauts (*defauts)(const ListeNiveaux&);
    } regles[] = {
        {"every level solved by pair reasoning", Fn_ToutParPaires},
        {"levels 1-58 solved by step reasoning", Fn_DebutParEtapes},
        {"one new family at a time, on a needed line, solved by steps", Fn_UneFamilleALaFois},
        {"V and W first on levels several apart", Fn_VAvantW},
        {"R first beside a line about one character", Fn_RAvecUneLigneSimple},
        {"difficulty rises with each cast size", Fn_MonteeParTaille},
        {"the last eight levels are the hardest", Fn_FinLaPlusDure},
    };
    // Several rules index levels by number, so the full count is asserted before any rule runs.
    ASSERT_EQ(Niveaux().size(), static_cast<std::size_t>(kNombreNiveaux));
    for (const auto& regle : regles) {
        for (const auto& defaut : regle.defauts(Niveaux())) {
            ADD_FAILURE() << regle.regle << ": " << defaut;
        }
    }
}

} // namespace
