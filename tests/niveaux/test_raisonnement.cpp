// The two models of reasoning on small levels worked out by hand: each rule doing
// its work, a level that only pair reasoning finishes, one that needs a guess;
// then, on random levels, that a model only ever places the level's one solution.
#include "raisonnement.hpp"

#include "regles_plateau.hpp"
#include "relations.hpp"

#include <bit>
#include <random>

#include <gtest/gtest.h>

namespace {

// The positions a character can still take, run together: "23" for 2 and 3.
std::string Fn_Positions(unsigned places) {
    std::string texte;
    for (int j = 0; j < kNombreScenes; ++j) {
        if (places >> j & 1u) {
            texte += std::to_string(j + 1);
        }
    }
    return texte;
}

std::vector<std::string> Fn_PlacesDe(const Deroulement& deroulement, std::size_t taille) {
    std::vector<std::string> places;
    for (std::size_t i = 0; i < taille; ++i) {
        places.push_back(Fn_Positions(deroulement.places[i]));
    }
    return places;
}

TEST(Raisonnement, ChaqueRegleFaitSonTravail) {
    // On a board of three, positions 1 to 3 are trees 1 to 3; places are listed
    // in cast order.
    const struct {
        const char* regle;
        Probleme probleme;
        Modele modele;
        bool resolu;
        int tours;
        int etapesPaires;
        std::vector<std::string> places;
    } cas[] = {
        // A is not in tree 1: it keeps trees 2 and 3, and nothing else follows.
        {"(a)", {"@AB", {"AU"}}, Modele::Etapes, false, 1, 0, {"123", "23", "123"}},
        // A placed in tree 1 takes tree 1 from Zapelo and B; two placements are left.
        {"(c)", {"@AB", {"AM"}}, Modele::Etapes, false, 2, 0, {"23", "1", "23"}},
        // Once A is placed in tree 1, "B far from A" leaves B tree 3 only.
        {"(b)", {"@AB", {"AM", "AWB"}}, Modele::Etapes, true, 3, 0, {"2", "1", "3"}},
        // A and B take two of the three ground places: the third is Zapelo's, the
        // only character who can still go there; E, F, G stay undecided upstairs.
        {"(d)",
         {"@ABEFG", {"AM", "BN"}},
         Modele::Etapes,
         false,
         2,
         0,
         {"3", "1", "2", "456", "456", "456"}},
        // Zapelo in tree 1 leaves A and B trees 2 and 3: step reasoning stops there...
        {"(e) absent", {"@AB", {"@M", "ARB"}}, Modele::Etapes, false, 2, 0, {"1", "23", "23"}},
        // ...while "A left of B" rules A out of tree 3 and B out of tree 2.
        {"(e)", {"@AB", {"@M", "ARB"}}, Modele::Paires, true, 3, 1, {"1", "2", "3"}},
        // One solution (B, Zapelo, A), yet after "Zapelo left of A" rules Zapelo out
        // of tree 3 and A out of tree 1, no rule takes anything away: a guess is needed.
        {"guess", {"@AB", {"@RA", "@VA", "@VB"}}, Modele::Paires, false, 1, 1, {"12", "23", "123"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.regle);
        const auto deroulement = Fn_Raisonne(c.probleme, c.modele);
        EXPECT_EQ(deroulement.resolu, c.resolu);
        EXPECT_EQ(deroulement.tours, c.tours);
        EXPECT_EQ(deroulement.etapesPaires, c.etapesPaires);
        EXPECT_EQ(Fn_PlacesDe(deroulement, c.probleme.distribution.size()), c.places);
    }
}

TEST(Raisonnement, NiveauxQueLeJeuRefuseOuContradictoires) {
    const Probleme cas[] = {
        {"@AB", {"AM", "BM"}},       // A and B both in tree 1
        {"@AB", {"AU", "AX", "AY"}}, // A in no tree
        {"@AB", {"CM"}},             // C is not in the cast
        {"@AB", {"AVA"}},            // A compared with itself
        {"@AB", {"AV"}},             // a line about two characters naming one
        {"@AA", {"AM"}},             // a letter twice
        {"@AE", {"AM", "EN"}},       // E has no scene on a board of three
        {"@ABCD", {"AM"}},           // no board of five
    };
    for (const auto& probleme : cas) {
        SCOPED_TRACE(probleme.distribution + " " + probleme.codes.front());
        EXPECT_FALSE(Fn_Raisonne(probleme, Modele::Paires).resolu);
        EXPECT_EQ(Fn_Grade(probleme).modele, Modele::Aucun);
    }
}

TEST(Raisonnement, GradeParLeModeleLePlusFaible) {
    const struct {
        Probleme probleme;
        Modele modele;
        int tours;
        int etapesPaires;
    } cas[] = {
        {{"@AB", {"AM", "AWB"}}, Modele::Etapes, 3, 0},
        {{"@AB", {"@M", "ARB"}}, Modele::Paires, 3, 1},
        {{"@AB", {"@RA", "@VA", "@VB"}}, Modele::Aucun, 1, 1},
    };
    for (const auto& c : cas) {
        const auto grade = Fn_Grade(c.probleme);
        EXPECT_EQ(grade.modele, c.modele) << c.probleme.codes.back();
        EXPECT_EQ(grade.tours, c.tours) << c.probleme.codes.back();
        EXPECT_EQ(grade.etapesPaires, c.etapesPaires) << c.probleme.codes.back();
        EXPECT_EQ(grade.lignes, static_cast<int>(c.probleme.codes.size()));
    }
}

// The difficulty orders by model, then rounds, then pair steps, then lines, even
// at the largest values each part can take.
TEST(Raisonnement, DifficulteDansLOrdreDuGrade) {
    const struct {
        Grade facile;
        Grade dur;
    } cas[] = {
        {{Modele::Etapes, 144, 0, 11}, {Modele::Paires, 1, 1, 1}},
        {{Modele::Paires, 144, 144, 11}, {Modele::Aucun, 0, 0, 1}},
        {{Modele::Paires, 3, 144, 11}, {Modele::Paires, 4, 0, 1}},
        {{Modele::Paires, 4, 2, 11}, {Modele::Paires, 4, 3, 1}},
        {{Modele::Etapes, 4, 0, 3}, {Modele::Etapes, 4, 0, 4}},
    };
    for (const auto& c : cas) {
        EXPECT_LT(c.facile.difficulte(), c.dur.difficulte())
            << c.facile.tours << " " << c.dur.tours;
    }
}

// Random levels of every cast size: whenever a model places everyone, the
// placement is the level's only solution, and pair reasoning finishes every level
// that step reasoning finishes, in no more rounds.
TEST(Raisonnement, UnModeleNePlaceQueLaSolution) {
    const char* distributions[] = {"@AB",       "@ABC",      "@ABEF",       "@ABCEFG",
                                   "@ABEFGIJK", "@BCDEFGHI", "@ABCDEFGHIJK"};
    std::string relations;
    for (const Relation& r : Fn_Relations()) {
        relations += r.predicat == Predicat::Jamais ? "" : std::string(1, r.lettre);
    }
    std::mt19937 alea(14);
    int resolusParEtapes = 0;
    int resolusParPaires = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        Probleme probleme;
        probleme.distribution = distributions[alea() % std::size(distributions)];
        const auto& d = probleme.distribution;
        const auto nombreLignes = 2 + alea() % (d.size() + 2);
        for (std::size_t l = 0; l < nombreLignes; ++l) {
            const char r = relations[alea() % relations.size()];
            const char a = d[alea() % d.size()];
            char b = d[alea() % d.size()];
            while (b == a) {
                b = d[alea() % d.size()];
            }
            probleme.codes.push_back(Fn_RelationADeuxPersonnages(r) ? std::string{a, r, b}
                                                                    : std::string{a, r});
        }
        const auto resolution = Fn_Resous(probleme, 2, 1);
        const auto etapes = Fn_Raisonne(probleme, Modele::Etapes);
        const auto paires = Fn_Raisonne(probleme, Modele::Paires);
        for (const auto* deroulement : {&etapes, &paires}) {
            if (!deroulement->resolu) {
                continue;
            }
            ASSERT_EQ(resolution.nombre, 1u) << d << " " << probleme.codes.front();
            std::string placement(d.size(), kSceneVide);
            for (std::size_t i = 0; i < d.size(); ++i) {
                placement[static_cast<std::size_t>(std::countr_zero(deroulement->places[i]))] =
                    d[i];
            }
            EXPECT_EQ(placement, resolution.solutions.front());
        }
        if (etapes.resolu) {
            EXPECT_TRUE(paires.resolu);
            EXPECT_EQ(paires.tours, etapes.tours);
        }
        resolusParEtapes += etapes.resolu ? 1 : 0;
        resolusParPaires += paires.resolu && !etapes.resolu ? 1 : 0;
    }
    // The draw reaches both kinds of level, or the test would prove little.
    EXPECT_GT(resolusParEtapes, 50);
    EXPECT_GT(resolusParPaires, 20);
}

} // namespace
