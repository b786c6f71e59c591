// The hint on every level of the delivered catalogue: following the hints from the
// empty board places everyone where the solver's one solution puts them, one
// character a hint, and no hint ever rules out a character's own place; from a
// part of the solution the hint still names a right place, and a character put
// in another's place is the one named.
#include "catalogue.hpp"
#include "indice.hpp"
#include "probleme.hpp"
#include "raisonnement.hpp"
#include "regles_plateau.hpp"
#include "solveur.hpp"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

const std::string kDossierRessources = ZAPELO_RESSOURCES_DIR "/";

struct NiveauEtSolution {
    ScriptNiveau script;
    std::string scenes; // the solver's solution, one letter per scene, '.' out of play
};

NiveauEtSolution Fn_Niveau(int numero) {
    NiveauEtSolution niveau{Fn_ScriptNiveau(Fn_ChargeScriptFiche(kDossierRessources, numero)),
                            std::string(kNombreScenes, kSceneSansPersonnage)};
    const Resolution resolution = Fn_Resous(Fn_ProblemeDuScript(niveau.script), 2, 1);
    if (resolution.nombre == 1) {
        const auto utiles = Fn_ScenesUtiles(static_cast<int>(niveau.script.distribution.size()));
        for (std::size_t j = 0; j < utiles.size(); ++j) {
            niveau.scenes[static_cast<std::size_t>(utiles[j])] = resolution.solutions.front()[j];
        }
    }
    return niveau;
}

// A hint that places: the solution's character on the solution's scene, among
// free scenes of its row, with its own scene never crossed and lines of the sheet.
void VerifiePlace(const Indice& indice, const NiveauEtSolution& niveau,
                  const std::string& plateau) {
    ASSERT_EQ(indice.genre, GenreIndice::Place) << plateau;
    ASSERT_GE(indice.scene, 0);
    EXPECT_EQ(niveau.scenes[static_cast<std::size_t>(indice.scene)], indice.personnage) << plateau;
    EXPECT_EQ(plateau[static_cast<std::size_t>(indice.scene)], kSceneSansPersonnage);
    for (const int s : indice.exclues) {
        EXPECT_EQ(plateau[static_cast<std::size_t>(s)], kSceneSansPersonnage) << s;
        EXPECT_NE(niveau.scenes[static_cast<std::size_t>(s)], indice.personnage) << s;
    }
    for (const int ligne : indice.lignes) {
        EXPECT_TRUE(niveau.script.ligne(ligne).presente) << ligne;
    }
}

TEST(IndicesDuCatalogue, DuPlateauVideALaSolution) {
    for (int numero = 1; numero <= kNombreNiveaux; ++numero) {
        SCOPED_TRACE("level " + std::to_string(numero));
        const NiveauEtSolution niveau = Fn_Niveau(numero);
        const std::string solution = Fn_SolutionRaisonnee(Fn_ProblemeDuScript(niveau.script));
        ASSERT_FALSE(solution.empty());
        std::string plateau(kNombreScenes, kSceneSansPersonnage);
        for (std::size_t n = 0; n < niveau.script.distribution.size(); ++n) {
            const Indice indice = Fn_Indice(niveau.script, plateau, solution);
            VerifiePlace(indice, niveau, plateau);
            if (testing::Test::HasFatalFailure()) {
                return;
            }
            plateau[static_cast<std::size_t>(indice.scene)] = indice.personnage;
        }
        EXPECT_EQ(plateau, niveau.scenes);
        EXPECT_EQ(Fn_Indice(niveau.script, plateau, solution).genre, GenreIndice::ToutPlace);
    }
}

TEST(IndicesDuCatalogue, DepuisUnePartieDeLaSolution) {
    std::mt19937 alea(21);
    for (int numero = 1; numero <= kNombreNiveaux; ++numero) {
        SCOPED_TRACE("level " + std::to_string(numero));
        const NiveauEtSolution niveau = Fn_Niveau(numero);
        const std::string solution = Fn_SolutionRaisonnee(Fn_ProblemeDuScript(niveau.script));
        const auto utiles = Fn_ScenesUtiles(static_cast<int>(niveau.script.distribution.size()));
        for (int essai = 0; essai < 8; ++essai) {
            // Some characters where they belong, the others in the row.
            std::string plateau = niveau.scenes;
            for (const int s : utiles) {
                if (alea() % 2 == 0) {
                    plateau[static_cast<std::size_t>(s)] = kSceneSansPersonnage;
                }
            }
            if (plateau != niveau.scenes) {
                VerifiePlace(Fn_Indice(niveau.script, plateau, solution), niveau, plateau);
            }
            // Two characters of one height swapped: the first of them is named.
            const int a = utiles[alea() % utiles.size()];
            const auto b = std::find_if(utiles.begin(), utiles.end(), [&](int s) {
                return s != a && Fn_EtageDeScene(s) == Fn_EtageDeScene(a);
            });
            ASSERT_NE(b, utiles.end());
            std::string echange = niveau.scenes;
            std::swap(echange[static_cast<std::size_t>(a)], echange[static_cast<std::size_t>(*b)]);
            const Indice indice = Fn_Indice(niveau.script, echange, solution);
            EXPECT_EQ(indice.genre, GenreIndice::Deplace) << echange;
            EXPECT_EQ(indice.scene, std::min(a, *b)) << echange;
            EXPECT_EQ(indice.personnage, echange[static_cast<std::size_t>(std::min(a, *b))]);
        }
    }
}

} // namespace
