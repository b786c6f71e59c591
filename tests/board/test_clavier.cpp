// The board played with the keyboard, key by key, on the model alone: where each
// key takes the keyboard and what the board is told to do, carried out here as the
// board window carries it out.
#include "clavier.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three characters on the bottom row (boxes @ 0, B 1, D 2); line 3 is not drawn.
const std::string kScript = "[Co]@BD\r\n"
                            "[01]@-M Zapelo est dans l'arbre 1.\r\n"
                            "[02]B-N La tortue est dans l'arbre 2.\r\n"
                            "[04]D-O Le renard est dans l'arbre 3.\r\n";

class PlateauAuClavier : public ::testing::Test {
protected:
    PlateauAuClavier() { commence(); }

    // One key: every command the stepper names, carried out in turn.
    std::vector<Commande> appuie(Touche touche) {
        std::vector<Commande> faites;
        for (Commande c = m_clavier.touche(touche, m_boutons); c.geste != Geste::Aucun;
             c = m_clavier.suite(c, m_boutons)) {
            execute(c);
            faites.push_back(c);
        }
        return faites;
    }

    // The board's answers: a press places or takes back and shows the check button
    // once every character stands; the check passes or fails as the test says.
    void execute(const Commande& c) {
        switch (c.geste) {
        case Geste::Choisit:
            ASSERT_GE(c.valeur, 0);
            m_modele.choisit(c.valeur);
            break;
        case Geste::Survole:
            m_modele.allumeCibles();
            break;
        case Geste::PresseScene: {
            const bool place = m_modele.clicScene(c.valeur) == ClicScene::Place;
            m_boutons.clear();
            if (place && m_modele.tousPlaces()) {
                m_boutons.push_back(BoutonPlateau::Verifier);
            }
            montreAmpoule();
            break;
        }
        case Geste::Presse:
            presse(c.bouton);
            break;
        case Geste::Ecoute:
        case Geste::Aucun:
            break;
        }
    }

    void presse(BoutonPlateau bouton) {
        m_pressions.push_back(bouton);
        if (bouton == BoutonPlateau::Indice) {
            return;
        }
        m_boutons.clear();
        if (bouton == BoutonPlateau::Verifier && m_checkReussi) {
            m_modele.verrouille();
            m_boutons = {BoutonPlateau::Commencer, BoutonPlateau::Quitter};
            return;
        }
        if (bouton == BoutonPlateau::Commencer) {
            commence();
        }
        montreAmpoule();
    }

    // The bulb, at the right end, while a level is played, when the test shows it.
    void montreAmpoule() {
        if (m_ampoule) {
            m_boutons.push_back(BoutonPlateau::Indice);
        }
    }

    void commence() {
        m_modele.chargeFond();
        m_modele.chargePersonnages(m_script.distribution);
        m_modele.placeInterdits();
    }

    void placeAuClavier(int scene) {
        appuie(Touche::Haut);
        while (m_clavier.scene() != scene) {
            appuie(Touche::Droite);
        }
        appuie(Touche::Entree);
    }

    static Commande Fn_(Geste geste, int valeur) {
        return {geste, valeur, BoutonPlateau::Verifier};
    }

    ScriptNiveau m_script = Fn_ScriptNiveau(kScript);
    ModelePlateau m_modele;
    Clavier m_clavier{m_modele, m_script};
    std::vector<BoutonPlateau> m_boutons;
    std::vector<BoutonPlateau> m_pressions;
    bool m_checkReussi = false;
    bool m_ampoule = false;
};

using Commandes = std::vector<Commande>;

TEST_F(PlateauAuClavier, LaRangeeEtLePlateau) {
    // The first key only shows where the keyboard stands: the row, its first character picked.
    EXPECT_EQ(appuie(Touche::Droite), Commandes{Fn_(Geste::Choisit, 0)});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);
    EXPECT_EQ(appuie(Touche::Droite), Commandes{Fn_(Geste::Choisit, 1)});
    EXPECT_EQ(appuie(Touche::Gauche), Commandes{Fn_(Geste::Choisit, 0)});
    EXPECT_EQ(appuie(Touche::Gauche), Commandes{Fn_(Geste::Choisit, 2)});
    EXPECT_TRUE(appuie(Touche::Bas).empty());

    // Up onto the board, at the first scene the picked character may take.
    EXPECT_EQ(appuie(Touche::Haut), Commandes{Fn_(Geste::Survole, 0)});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Plateau);
    EXPECT_EQ(appuie(Touche::Droite), Commandes{Fn_(Geste::Survole, 1)});
    // No scene above the bottom row at three characters; down leaves for the row.
    EXPECT_TRUE(appuie(Touche::Haut).empty());
    EXPECT_EQ(m_clavier.scene(), 1);
    EXPECT_TRUE(appuie(Touche::Bas).empty());
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);

    // Enter on the row goes to the board; on a scene it places, then picks the next.
    EXPECT_EQ(appuie(Touche::Entree), Commandes{Fn_(Geste::Survole, 0)});
    EXPECT_EQ(appuie(Touche::Entree),
              (Commandes{Fn_(Geste::PresseScene, 0), Fn_(Geste::Choisit, 0)}));
    EXPECT_EQ(m_modele.etatScene(0), 2);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);

    // Enter on a character standing on the board takes it back, and nothing follows.
    EXPECT_EQ(appuie(Touche::Haut), Commandes{Fn_(Geste::Survole, 1)});
    EXPECT_EQ(appuie(Touche::Gauche), Commandes{Fn_(Geste::Survole, 0)});
    EXPECT_EQ(appuie(Touche::Entree), Commandes{Fn_(Geste::PresseScene, 0)});
    EXPECT_EQ(m_modele.etatScene(0), kSceneLibre);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Plateau);
}

TEST_F(PlateauAuClavier, LaVerificationEtLaSuite) {
    appuie(Touche::Entree);
    placeAuClavier(1);
    placeAuClavier(0);
    placeAuClavier(2);
    // The last character down, the keyboard stands on the check button.
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Boutons);
    EXPECT_EQ(m_clavier.bouton(), 0);

    // A failed check: back to the board, to take a character back.
    const Commande verifier{Geste::Presse, 0, BoutonPlateau::Verifier};
    EXPECT_EQ(appuie(Touche::Entree), (Commandes{verifier, Fn_(Geste::Survole, 0)}));
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Plateau);

    // Take one back and put it down again; this time the check passes.
    EXPECT_EQ(appuie(Touche::Entree), Commandes{Fn_(Geste::PresseScene, 0)});
    EXPECT_EQ(appuie(Touche::Bas), Commandes{Fn_(Geste::Choisit, 1)});
    EXPECT_EQ(appuie(Touche::Haut), Commandes{Fn_(Geste::Survole, 0)});
    appuie(Touche::Entree);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Boutons);
    m_checkReussi = true;
    EXPECT_EQ(appuie(Touche::Entree), Commandes{verifier});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Boutons);

    // The buttons go round; "Suite" starts the next level in the row.
    EXPECT_TRUE(appuie(Touche::Droite).empty());
    EXPECT_EQ(m_clavier.bouton(), 1);
    EXPECT_TRUE(appuie(Touche::Droite).empty());
    EXPECT_EQ(m_clavier.bouton(), 0);
    const Commande suite{Geste::Presse, 0, BoutonPlateau::Commencer};
    EXPECT_EQ(appuie(Touche::Entree), (Commandes{suite, Fn_(Geste::Choisit, 0)}));
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);

    const Commande quitter{Geste::Presse, 0, BoutonPlateau::Quitter};
    m_boutons = {BoutonPlateau::Commencer, BoutonPlateau::Quitter};
    appuie(Touche::TabArriere);
    appuie(Touche::TabArriere);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Boutons);
    appuie(Touche::Gauche);
    EXPECT_EQ(appuie(Touche::Entree), Commandes{quitter});
    EXPECT_EQ(m_pressions,
              (std::vector<BoutonPlateau>{BoutonPlateau::Verifier, BoutonPlateau::Verifier,
                                          BoutonPlateau::Commencer, BoutonPlateau::Quitter}));
}

TEST_F(PlateauAuClavier, LAmpouleEtSaTouche) {
    m_ampoule = true;
    montreAmpoule();
    const Commande indice{Geste::Presse, 0, BoutonPlateau::Indice};
    // The hint's key presses the bulb from wherever the keyboard stands, and moves nothing.
    EXPECT_EQ(appuie(Touche::Indice), Commandes{indice});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Aucune);
    // The bulb alone does not draw the first key: the row does.
    EXPECT_EQ(appuie(Touche::Droite), Commandes{Fn_(Geste::Choisit, 0)});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);
    EXPECT_EQ(appuie(Touche::Indice), Commandes{indice});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);
    // It stands last on the screen: after the board, before the sheet.
    appuie(Touche::Tab);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Plateau);
    appuie(Touche::Tab);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Boutons);
    EXPECT_EQ(appuie(Touche::Entree), Commandes{indice});

    // Everyone placed: the check first, the bulb beside it.
    appuie(Touche::Tab);
    appuie(Touche::Tab);
    placeAuClavier(0);
    placeAuClavier(1);
    placeAuClavier(2);
    ASSERT_EQ(m_clavier.zone(), ZoneClavier::Boutons);
    EXPECT_EQ(m_boutons, (std::vector<BoutonPlateau>{BoutonPlateau::Verifier, indice.bouton}));
    appuie(Touche::Droite);
    EXPECT_EQ(appuie(Touche::Entree), Commandes{indice});
    // A failed check leaves the bulb alone: back to the board, to take a character back.
    appuie(Touche::Gauche);
    const Commande verifier{Geste::Presse, 0, BoutonPlateau::Verifier};
    EXPECT_EQ(appuie(Touche::Entree), (Commandes{verifier, Fn_(Geste::Survole, 0)}));
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Plateau);

    // No bulb, no hint: a passed level.
    m_boutons = {BoutonPlateau::Commencer, BoutonPlateau::Quitter};
    EXPECT_TRUE(appuie(Touche::Indice).empty());
}

TEST_F(PlateauAuClavier, TabSuitLOrdreDeLEcranEtLaFicheSesLignes) {
    appuie(Touche::Tab);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);
    // The order on the screen, going round the zones open: the buttons are hidden.
    const ZoneClavier attendues[] = {ZoneClavier::Plateau, ZoneClavier::Fiche, ZoneClavier::Rangee};
    for (const ZoneClavier zone : attendues) {
        appuie(Touche::Tab);
        EXPECT_EQ(m_clavier.zone(), zone);
    }
    appuie(Touche::TabArriere);
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Fiche);

    // Down and up through the lines drawn; line 3 is not, and stops the way.
    EXPECT_EQ(m_clavier.ligne(), 1);
    appuie(Touche::Bas);
    EXPECT_EQ(m_clavier.ligne(), 2);
    appuie(Touche::Bas);
    EXPECT_EQ(m_clavier.ligne(), 2);
    appuie(Touche::Haut);
    appuie(Touche::Haut);
    EXPECT_EQ(m_clavier.ligne(), 1);
    EXPECT_EQ(appuie(Touche::Entree), Commandes{Fn_(Geste::Ecoute, 1)});

    // A click forgets where the keyboard stood: the next key only shows it again.
    m_clavier.oublie();
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Aucune);
    EXPECT_TRUE(appuie(Touche::Entree).empty());
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Rangee);
}

// One switch: the scan steps through what a press would act on, zone after zone,
// and Enter acts; the level is played to its check with those two alone.
TEST_F(PlateauAuClavier, UnSeulContacteur) {
    m_checkReussi = true;
    // The row's characters one after the other, then the board's scenes that a
    // press would change for the last one picked.
    EXPECT_EQ(appuie(Touche::Balayage), Commandes{Fn_(Geste::Choisit, 0)});
    EXPECT_EQ(appuie(Touche::Balayage), Commandes{Fn_(Geste::Choisit, 1)});
    EXPECT_EQ(appuie(Touche::Balayage), Commandes{Fn_(Geste::Choisit, 2)});
    EXPECT_EQ(appuie(Touche::Balayage), Commandes{Fn_(Geste::Survole, 0)});
    EXPECT_EQ(m_clavier.zone(), ZoneClavier::Plateau);

    int pas = 0;
    const auto balaieJusqua = [&](auto atteint) {
        for (; !atteint() && pas < 200; ++pas) {
            appuie(Touche::Balayage);
        }
        ASSERT_TRUE(atteint());
    };
    for (const auto& [lettre, scene] : {std::pair{'@', 0}, std::pair{'B', 1}, std::pair{'D', 2}}) {
        const int k = m_modele.Fn_IndicePersonnage(lettre);
        balaieJusqua([&] {
            return m_clavier.zone() == ZoneClavier::Rangee && m_modele.personnageChoisi() == k;
        });
        appuie(Touche::Entree);
        balaieJusqua(
            [&] { return m_clavier.zone() == ZoneClavier::Plateau && m_clavier.scene() == scene; });
        appuie(Touche::Entree);
        ASSERT_EQ(m_modele.etatScene(scene), k);
    }
    // Once all are placed the keyboard stands on the magnifier: Enter checks.
    appuie(Touche::Entree);
    EXPECT_EQ(m_pressions, std::vector<BoutonPlateau>{BoutonPlateau::Verifier});
    EXPECT_LT(pas, 40);
}

} // namespace

TEST(Balayage, PasDuReglage) {
    const struct {
        const char* valeur;
        int pas;
    } cas[] = {{"1500", 1500}, {"500", 500}, {"10000", 10000}, {"499", 0},
               {"10001", 0},   {"", 0},      {"1,5", 0},       {"2000ms", 0}};
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_PasBalayage(c.valeur).count(), c.pas) << c.valeur;
    }
}

// A sheet need not start at line 1, nor draw any line: the keyboard speaks only a
// line that is drawn.
TEST(FicheAuClavier, NeLitQueLesLignesDessinees) {
    const struct {
        const char* script;
        int ligneLue; // 0: none
    } cas[] = {
        {"[Co]@BD\r\n[02]B-N La tortue est dans l'arbre 2.\r\n", 2},
        {"[Co]@BD\r\n", 0},
    };
    for (const auto& c : cas) {
        const ScriptNiveau script = Fn_ScriptNiveau(c.script);
        ModelePlateau modele;
        modele.chargeFond();
        modele.chargePersonnages(script.distribution);
        modele.placeInterdits();
        Clavier clavier(modele, script);
        const std::vector<BoutonPlateau> aucun;
        clavier.touche(Touche::TabArriere, aucun); // shows the row
        clavier.touche(Touche::TabArriere, aucun);
        ASSERT_EQ(clavier.zone(), ZoneClavier::Fiche) << c.script;
        const Commande lue = clavier.touche(Touche::Entree, aucun);
        EXPECT_EQ(lue.geste == Geste::Ecoute ? lue.valeur : 0, c.ligneLue) << c.script;
    }
}
