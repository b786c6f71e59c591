// The board's model: a level's set-up, picking, lighting, placing, taking back,
// the placement string, the marks, a hint's marks and the blink.
#include "modele_plateau.hpp"

#include <gtest/gtest.h>

namespace {

// The board of a level whose cast is `distribution`.
ModelePlateau Fn_PlateauDe(const std::string& distribution) {
    ModelePlateau modele;
    modele.chargeFond();
    modele.chargePersonnages(distribution);
    modele.placeInterdits();
    return modele;
}

void Pose(ModelePlateau& modele, char lettre, int s) {
    modele.choisit(modele.Fn_IndicePersonnage(lettre));
    modele.allumeCibles();
    ASSERT_EQ(modele.clicScene(s), ClicScene::Place) << lettre << " on " << s;
}

TEST(ModelePlateau, BoitesDansLOrdreDeLAlphabet) {
    const auto modele = Fn_PlateauDe("CA@");
    ASSERT_EQ(modele.nombreBoites(), 3);
    EXPECT_EQ(std::string({modele.lettre(0), modele.lettre(1), modele.lettre(2)}), "@AC");
    EXPECT_EQ(modele.Fn_IndicePersonnage('C'), 2);
    EXPECT_EQ(modele.Fn_IndicePersonnage('L'), 0);
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(modele.etatScene(s), s < 3 ? kSceneLibre : kSceneInterdite) << s;
    }
}

TEST(ModelePlateau, PoserReprendreEtChaine) {
    auto modele = Fn_PlateauDe("@ABEFG");
    Pose(modele, 'E', 6);
    Pose(modele, '@', 1);
    Pose(modele, 'A', 0);
    Pose(modele, 'B', 2);
    Pose(modele, 'F', 4);
    EXPECT_FALSE(modele.tousPlaces());
    Pose(modele, 'G', 5);
    EXPECT_TRUE(modele.tousPlaces());
    EXPECT_EQ(modele.chaine(), "A@BFGE");

    modele.metMarque(1, Marque::Non);
    EXPECT_EQ(modele.clicScene(1), ClicScene::Reprend);
    EXPECT_TRUE(modele.dansLaRangee(modele.Fn_IndicePersonnage('@')));
    EXPECT_EQ(modele.etatScene(1), kSceneLibre);
    EXPECT_EQ(modele.marque(1), Marque::Aucune);
    // A free scene reads as the first box's letter, as an empty tag reads as 0.
    EXPECT_EQ(modele.chaine(), "A@BFGE");
    EXPECT_EQ(modele.clicScene(3), ClicScene::Rien);
}

TEST(ModelePlateau, SeulesLesScenesDeLaRangeeSAllument) {
    auto modele = Fn_PlateauDe("@ABCDEFGHIJKL");
    Pose(modele, 'A', 0);
    modele.choisit(modele.Fn_IndicePersonnage('@'));
    modele.allumeCibles();
    EXPECT_FALSE(modele.cibleAllumee(0));
    EXPECT_TRUE(modele.cibleAllumee(11));
    // Another pick: what was lit for the monkey goes out.
    modele.choisit(modele.Fn_IndicePersonnage('B'));
    modele.allumeCibles();
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(modele.cibleAllumee(s), s >= 1 && s <= 3) << s;
    }
    EXPECT_EQ(modele.clicScene(9), ClicScene::Rien);
    EXPECT_EQ(modele.etatScene(9), kSceneLibre);
    // Nothing picked: a press never places.
    Pose(modele, 'B', 1);
    modele.allumeCibles();
    EXPECT_EQ(modele.clicScene(2), ClicScene::Rien);
}

TEST(ModelePlateau, UnePressionSeulePlaceSansSurvol) {
    // A finger on a touch screen presses without hovering first: the frames lit by
    // a move, or put out by one, never decide where a character goes.
    enum class Survol { Aucun, Allume, Eteint };
    const struct {
        char choisi; // 0: nothing picked
        Survol survol;
        int scene;
        ClicScene attendu;
    } cas[] = {
        {'A', Survol::Aucun, 1, ClicScene::Place},   {'@', Survol::Aucun, 6, ClicScene::Place},
        {'@', Survol::Eteint, 0, ClicScene::Place},  {'F', Survol::Allume, 5, ClicScene::Place},
        {'A', Survol::Aucun, 5, ClicScene::Rien},    // not the hedgehog's height
        {'@', Survol::Aucun, 3, ClicScene::Rien},    // outside the level's grid
        {'@', Survol::Aucun, 4, ClicScene::Reprend}, // the squirrel stands there
        {0, Survol::Aucun, 1, ClicScene::Rien},
    };
    for (const auto& c : cas) {
        auto modele = Fn_PlateauDe("@ABEFG");
        Pose(modele, 'E', 4);
        if (c.choisi != 0) {
            modele.choisit(modele.Fn_IndicePersonnage(c.choisi));
        }
        if (c.survol == Survol::Allume) {
            modele.allumeCibles();
        } else if (c.survol == Survol::Eteint) {
            modele.allumeCibles();
            modele.eteintCibles();
        }
        const std::string trace =
            std::string(1, c.choisi ? c.choisi : '-') + " on " + std::to_string(c.scene);
        EXPECT_EQ(modele.placeraitSur(c.scene), c.attendu == ClicScene::Place) << trace;
        EXPECT_EQ(modele.clicScene(c.scene), c.attendu) << trace;
        if (c.attendu == ClicScene::Place) {
            EXPECT_EQ(modele.etatScene(c.scene), modele.Fn_IndicePersonnage(c.choisi)) << trace;
        }
    }
}

TEST(ModelePlateau, VerrouilleApresUnNiveauReussi) {
    auto modele = Fn_PlateauDe("@AB");
    modele.verrouille();
    modele.choisit(0);
    modele.allumeCibles();
    for (int s = 0; s < 12; ++s) {
        EXPECT_FALSE(modele.cibleAllumee(s));
        EXPECT_EQ(modele.clicScene(s), ClicScene::Rien);
    }
}

TEST(ModelePlateau, ClignotementDuChoixEtDesMarquesFausses) {
    auto modele = Fn_PlateauDe("@AB");
    modele.metMarque(1, Marque::Non);
    modele.metMarque(2, Marque::Oui);
    modele.choisit(1);
    modele.clignote();
    EXPECT_FALSE(modele.boiteVisible(1));
    EXPECT_TRUE(modele.boiteVisible(0));
    EXPECT_FALSE(modele.marqueVisible(1));
    EXPECT_TRUE(modele.marqueVisible(2));
    // Picking again shows the box at once.
    modele.choisit(1);
    EXPECT_TRUE(modele.boiteVisible(1));
    modele.clignote();
    EXPECT_TRUE(modele.marqueVisible(1));
}

TEST(ModelePlateau, QuelqueChoseClignoteTantQuUnChoixOuUneMarqueFausseReste) {
    auto modele = Fn_PlateauDe("@AB");
    EXPECT_FALSE(modele.quelqueChoseClignote());
    modele.choisit(0);
    EXPECT_TRUE(modele.quelqueChoseClignote());
    modele.allumeCibles();
    modele.clicScene(0);
    EXPECT_FALSE(modele.quelqueChoseClignote()) << "the pick is put down";
    modele.metMarque(1, Marque::Oui);
    EXPECT_FALSE(modele.quelqueChoseClignote()) << "a true mark stays still";
    modele.metMarque(2, Marque::Non);
    EXPECT_TRUE(modele.quelqueChoseClignote());
    modele.clicScene(0); // taking a character back clears the marks
    EXPECT_FALSE(modele.quelqueChoseClignote());
}

TEST(ModelePlateau, LesMarquesDUnIndice) {
    auto modele = Fn_PlateauDe("@ABEFG");
    Pose(modele, 'A', 1);
    EXPECT_EQ(modele.scenes(), ".A..........");
    modele.metIndice({GenreIndice::Place, 'B', 2, {2, 4}, {0}});
    EXPECT_TRUE(modele.ligneEncadree(2));
    EXPECT_TRUE(modele.ligneEncadree(4));
    EXPECT_FALSE(modele.ligneEncadree(1));
    EXPECT_TRUE(modele.sceneBarree(0));
    EXPECT_FALSE(modele.sceneBarree(2));
    // The hint's character blinks in the row, in step with a pick of it.
    ASSERT_TRUE(modele.quelqueChoseClignote());
    const int b = modele.Fn_IndicePersonnage('B');
    modele.clignote();
    EXPECT_FALSE(modele.boiteVisible(b));
    EXPECT_TRUE(modele.boiteVisible(0));
    modele.choisit(b);
    EXPECT_TRUE(modele.boiteVisible(b));
    modele.clignote();
    EXPECT_FALSE(modele.boiteVisible(b));
    modele.clignote();
    EXPECT_TRUE(modele.boiteVisible(b));
    // A press that moves nobody (a free scene the tortoise may not take) keeps the
    // marks; placing anyone clears them.
    EXPECT_EQ(modele.clicScene(5), ClicScene::Rien);
    EXPECT_TRUE(modele.sceneBarree(0));
    Pose(modele, 'E', 4);
    EXPECT_FALSE(modele.ligneEncadree(2));
    EXPECT_FALSE(modele.sceneBarree(0));
    EXPECT_FALSE(modele.quelqueChoseClignote());

    // A character out of place blinks on its scene, until it is taken back.
    modele.metIndice({GenreIndice::Deplace, 'E', 4, {}, {}});
    modele.clignote();
    EXPECT_TRUE(modele.sceneCachee(4));
    EXPECT_FALSE(modele.sceneCachee(1));
    EXPECT_EQ(modele.clicScene(4), ClicScene::Reprend);
    EXPECT_FALSE(modele.sceneCachee(4));
    EXPECT_EQ(modele.indice().genre, GenreIndice::Aucun);
    // The next level starts without them.
    modele.metIndice({GenreIndice::Place, 'B', 2, {2}, {0}});
    modele.chargeFond();
    EXPECT_FALSE(modele.ligneEncadree(2));
}

TEST(ModelePlateau, DeplacementsAuClavier) {
    // Six characters: three trees, two heights.
    auto modele = Fn_PlateauDe("@ABEFG");
    const struct {
        int scene, dx, dy, attendue;
    } cas[] = {
        {0, 1, 0, 1}, {2, 1, 0, -1}, {0, -1, 0, -1}, {1, 0, 1, 5}, {5, 0, 1, -1}, {4, 0, -1, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(modele.sceneVoisine(c.scene, c.dx, c.dy), c.attendue)
            << c.scene << " " << c.dx << "," << c.dy;
    }

    // The keyboard goes to the first free scene of the picked character's height.
    EXPECT_EQ(modele.premiereScene(), 0);
    Pose(modele, 'E', 4);
    modele.choisit(modele.Fn_IndicePersonnage('F'));
    EXPECT_EQ(modele.premiereScene(), 5);

    // Along the row, placed characters are skipped, going round.
    const int e = modele.Fn_IndicePersonnage('E');
    const int f = modele.Fn_IndicePersonnage('F');
    EXPECT_EQ(modele.boiteVoisine(e - 1, 1), f);
    EXPECT_EQ(modele.boiteVoisine(f, -1), e - 1);
    EXPECT_EQ(modele.boiteVoisine(modele.nombreBoites() - 1, 1), 0);
    EXPECT_EQ(Fn_PlateauDe("").boiteVoisine(0, 1), -1);
}

TEST(ModelePlateau, DistributionVideOuInvalide) {
    auto vide = Fn_PlateauDe("");
    EXPECT_EQ(vide.nombreBoites(), 0);
    EXPECT_TRUE(vide.tousPlaces());
    EXPECT_EQ(vide.chaine(), "");
    // Letters outside the cast's alphabet get no box but count in the size.
    auto etrange = Fn_PlateauDe("@A?");
    EXPECT_EQ(etrange.nombreBoites(), 2);
    EXPECT_EQ(etrange.taille(), 3);
    EXPECT_EQ(etrange.etatScene(3), kSceneInterdite);
}

} // namespace
