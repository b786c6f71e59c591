// A game on the board without any window: a level started from the record, a
// passed check, a failed one, a save that fails, the pass of the last level, the
// hints and what they cost, and what a sheet line shows, sounds like and is called.
#include "partie.hpp"

#include "fichier_code.hpp"
#include "fichiers.hpp"

#include "dossier_classe_de_test.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"
#include "texte_de_test.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Level 1: @ in tree 1, D (fox) in tree 2, B (tortoise) in tree 3.
// Level 3: @ in tree 1 and A left of B, so @ A B.
// Level 88: three on the ground, @ in tree 1, A left of B.
const std::string kCatalogue = "01[Co]@BD\r\n"
                               "01[01]D-N Le renard est dans l'arbre 2.\r\n"
                               "01[02]B-O La tortue est dans l'arbre 3.\r\n"
                               "02[Co]@AB\r\n"
                               "02[01]@-R-A Zapelo est plus a gauche.\r\n"
                               "03[Co]A@B\r\n"
                               "03[01]@M Zapelo est dans l'arbre 1.\r\n"
                               "03[02]A-R-B Le herisson est plus a gauche.\r\n"
                               "88[Co]@AB\r\n"
                               "88[01]@M Zapelo est dans l'arbre 1.\r\n"
                               "88[02]A-R-B Le herisson est plus a gauche.\r\n";

class PartieSurPlateau : public ::testing::Test {
protected:
    PartieSurPlateau() {
        std::filesystem::create_directories(m_dossier.fichier("ressources"));
        std::filesystem::create_directories(m_dossier.fichier("bilans"));
        EcritFichierCode(ressource("Fiches.txt"), kCatalogue);
        EcritOctets(ressource("etiquettes.txt"), "[@]Zapelo\r\n[A]le h\xE9risson\r\n[R]est "
                                                 "plus \xE0 gauche que\r\n");
        EcritOctets(ressource("aide.txt"), "Clique|puis v\xE9rifie.\r\n");
        EcritOctets(ressource("AF.wav"), "");
    }

    std::string ressources() const { return m_dossier.chemin() + "ressources/"; }
    std::string ressource(const std::string& nom) const { return ressources() + nom; }
    std::string bilans() const { return m_dossier.chemin() + "bilans/"; }
    std::string fiche() const { return bilans() + "lea.txt"; }

    Partie Fn_Partie(int courant, int score) {
        EcritFichierCode(fiche(), Fn_TexteFiche("Léa", courant, score));
        Partie partie(ressources(), bilans(), "lea.txt", m_horloge, m_classe);
        partie.commenceNiveau();
        return partie;
    }

    // Every character put down, one letter per scene in play.
    static void Pose(Partie& partie, const std::string& placement) {
        const auto scenes = Fn_ScenesUtiles(partie.modele().taille());
        for (std::size_t i = 0; i < placement.size(); ++i) {
            partie.choisit(partie.modele().Fn_IndicePersonnage(placement[i]));
            partie.allumeCibles();
            ASSERT_EQ(partie.presseScene(scenes[i]), ClicScene::Place) << placement[i];
        }
    }

    // What the board runs, in words: a sound by its file, "~" when nothing waits
    // for its end.
    static std::vector<std::string> Noms(const std::vector<Effet>& effets) {
        std::vector<std::string> noms;
        for (const Effet& effet : effets) {
            switch (effet.genre) {
            case GenreEffet::Marque:
                noms.push_back("marque " + std::to_string(effet.ligne));
                break;
            case GenreEffet::Son:
                noms.push_back(std::filesystem::path(effet.son).filename().string() +
                               (effet.jusquAuBout ? "" : "~"));
                break;
            case GenreEffet::Verrou:
                noms.push_back("verrou");
                break;
            case GenreEffet::Score:
                noms.push_back(effet.reussi ? "score vert" : "score rouge");
                break;
            case GenreEffet::Suite:
                noms.push_back("suite");
                break;
            case GenreEffet::Indice:
                noms.push_back("indice depuis " + std::to_string(effet.de));
                break;
            }
        }
        return noms;
    }
    using Mots = std::vector<std::string>;

    DossierTemporaire m_dossier;
    HorlogeDeTest m_horloge;
    DossierClasseDeTest m_classe;
};

TEST_F(PartieSurPlateau, NiveauReussiSauveLeNiveauSuivant) {
    Partie partie = Fn_Partie(1, 0);
    EXPECT_EQ(partie.progression().nom, "L\xE9"
                                        "a");
    ASSERT_EQ(partie.modele().nombreBoites(), 3);
    Pose(partie, "@DB");
    ASSERT_TRUE(partie.modele().tousPlaces());

    const Verification issue = partie.verifie();
    EXPECT_TRUE(issue.reussie);
    EXPECT_FALSE(issue.partieFinie);
    EXPECT_TRUE(partie.releveEnvois().echecs.empty());
    EXPECT_EQ(partie.nbErreurs(), 0);
    EXPECT_EQ(Noms(issue.effets), (Mots{"marque 1", "Reussi.wav", "marque 2", "Reussi.wav",
                                        "verrou", "score vert", "b_glissad.wav~", "suite"}));
    EXPECT_EQ(partie.modele().marque(1), Marque::Oui);
    EXPECT_EQ(partie.modele().marque(3), Marque::Aucune);
    EXPECT_EQ(Fn_LitFichierCode(fiche()), Fn_TexteFiche("Léa", 2, 27));
    // Nothing can be moved on a passed level.
    for (int s = 0; s < kNombreScenes; ++s) {
        EXPECT_EQ(partie.modele().etatScene(s), kSceneInterdite) << s;
    }

    // The next level comes from the record just saved.
    partie.commenceNiveau();
    EXPECT_EQ(partie.progression().courant, Niveau(2));
    EXPECT_EQ(partie.progression().score, 27);
    EXPECT_EQ(partie.groupe(1), "@-R-A");
}

TEST_F(PartieSurPlateau, LigneFausseAbaisseLeScoreEtGardeLeNiveau) {
    Partie partie = Fn_Partie(3, 81);
    Pose(partie, "A@B");
    const Verification issue = partie.verifie();
    EXPECT_FALSE(issue.reussie);
    EXPECT_EQ(partie.nbErreurs(), 1);
    EXPECT_EQ(Noms(issue.effets), (Mots{"marque 1", "B_CAMEL.wav", "marque 2", "Reussi.wav",
                                        "score rouge", "b_goiing.wav~"}));
    EXPECT_EQ(partie.modele().marque(1), Marque::Non);
    EXPECT_EQ(partie.modele().marque(2), Marque::Oui);
    EXPECT_EQ(Fn_LitFichierCode(fiche()), Fn_TexteFiche("Léa", 3, 60));
    // The placement stays for the pupil to mend.
    EXPECT_EQ(partie.modele().chaine(), "A@B");
    EXPECT_EQ(partie.modele().etatScene(0), partie.modele().Fn_IndicePersonnage('A'));
}

TEST_F(PartieSurPlateau, SauvegardeImpossibleDiteEtPartieQuiContinue) {
    Partie partie = Fn_Partie(1, 0);
    Pose(partie, "@DB");
    std::filesystem::remove_all(m_dossier.chemin() + "bilans");
    const Verification issue = partie.verifie();
    EXPECT_TRUE(issue.reussie);
    const ReleveEnvois releve = partie.releveEnvois();
    ASSERT_EQ(releve.echecs.size(), 1u);
    EXPECT_FALSE(releve.echecs[0].reussi);
    EXPECT_FALSE(releve.echecs[0].raison.empty());
    // Told once.
    EXPECT_TRUE(partie.releveEnvois().echecs.empty());
    EXPECT_EQ(partie.progression().courant, Niveau(2));
    EXPECT_EQ(partie.progression().score, 27);
    // With no record left, the next start is the empty level 0, keeping the name.
    partie.commenceNiveau();
    EXPECT_EQ(partie.progression().courant, Niveau(0));
    EXPECT_EQ(partie.modele().nombreBoites(), 0);
}

// A class folder that stops answering holds neither the check nor the next level:
// the save is followed until it lands, said slow past its delay, and the next level
// starts from what is on its way.
TEST_F(PartieSurPlateau, SauvegardeRetenueNeRetientPasLaPartie) {
    Partie partie = Fn_Partie(1, 0);
    Pose(partie, "@DB");
    m_classe.retiens();
    EXPECT_TRUE(partie.verifie().reussie);
    EXPECT_EQ(Fn_LitFichierCode(fiche()), Fn_TexteFiche("Léa", 1, 0));
    // The save, then the journal's line.
    EXPECT_EQ(m_classe.retenues(), 2u);
    ReleveEnvois releve = partie.releveEnvois();
    EXPECT_TRUE(releve.enRoute);
    EXPECT_FALSE(releve.lent);
    m_horloge.avance(std::chrono::seconds(2));
    EXPECT_TRUE(partie.releveEnvois().lent);

    partie.commenceNiveau();
    EXPECT_EQ(partie.progression().courant, Niveau(2));
    EXPECT_EQ(partie.progression().score, 27);

    m_classe.relache();
    EXPECT_EQ(Fn_LitFichierCode(fiche()), Fn_TexteFiche("Léa", 2, 27));
    releve = partie.releveEnvois();
    EXPECT_FALSE(releve.enRoute);
    EXPECT_TRUE(releve.echecs.empty());
}

TEST_F(PartieSurPlateau, DernierNiveauReussiFinitLaPartie) {
    Partie partie = Fn_Partie(88, 1000);
    Pose(partie, "@AB");
    const Verification issue = partie.verifie();
    EXPECT_TRUE(issue.reussie);
    EXPECT_TRUE(issue.partieFinie);
    EXPECT_TRUE(partie.partieFinie());
    EXPECT_EQ(partie.progression().courant, Niveau(89));
    EXPECT_EQ(Fn_LitFichierCode(fiche()), Fn_TexteFiche("Léa", 89, 3376));
}

TEST_F(PartieSurPlateau, UnIndiceCouteUneLigneFausseSauveeAussitot) {
    Partie partie = Fn_Partie(3, 81);
    ASSERT_TRUE(partie.indicePossible());
    EXPECT_EQ(partie.coutIndice(), 21);
    const auto noms = [](const DemandeIndice& demande) { return Noms(demande.effets); };

    // Zapelo in tree 1 by line 1, which is heard as on a click.
    DemandeIndice demande = partie.demandeIndice();
    EXPECT_EQ(demande.indice, (Indice{GenreIndice::Place, '@', 0, {1}, {1, 2}}));
    EXPECT_EQ(noms(demande), (Mots{"indice depuis 81", "@.wav", "M.wav~"}));
    EXPECT_TRUE(partie.modele().ligneEncadree(1));
    EXPECT_TRUE(demande.payee);
    EXPECT_TRUE(partie.releveEnvois().echecs.empty());
    EXPECT_EQ(Fn_LitFichierCode(fiche()), "[nom]L\xE9"
                                          "a\r\n[courant]3\r\n[score]60");
    // Asked again while its marks are up: heard again, not paid twice.
    const DemandeIndice encore = partie.demandeIndice();
    EXPECT_EQ(encore.indice, demande.indice);
    EXPECT_EQ(noms(encore), (Mots{"@.wav", "M.wav~"}));
    EXPECT_FALSE(encore.payee);
    EXPECT_EQ(partie.progression().score, 60);

    // The hedgehog where Zapelo belongs: named, and nothing else.
    const ModelePlateau& modele = partie.modele();
    partie.choisit(modele.Fn_IndicePersonnage('A'));
    partie.allumeCibles();
    ASSERT_EQ(partie.presseScene(0), ClicScene::Place);
    demande = partie.demandeIndice();
    EXPECT_EQ(demande.indice, (Indice{GenreIndice::Deplace, 'A', 0, {}, {}}));
    EXPECT_EQ(noms(demande), (Mots{"indice depuis 60", "A.wav", "pas_a_sa_place.wav~"}));
    EXPECT_EQ(partie.progression().score, 39);

    // One free scene left to the hedgehog: no line to read, its name is heard.
    ASSERT_EQ(partie.presseScene(0), ClicScene::Reprend);
    for (const auto& [lettre, scene] : {std::pair('@', 0), std::pair('B', 2)}) {
        partie.choisit(modele.Fn_IndicePersonnage(lettre));
        partie.allumeCibles();
        ASSERT_EQ(partie.presseScene(scene), ClicScene::Place);
    }
    demande = partie.demandeIndice();
    EXPECT_EQ(demande.indice, (Indice{GenreIndice::Place, 'A', 1, {}, {}}));
    EXPECT_EQ(noms(demande), (Mots{"indice depuis 39", "AF.wav~"}));

    partie.choisit(modele.Fn_IndicePersonnage('A'));
    partie.allumeCibles();
    ASSERT_EQ(partie.presseScene(1), ClicScene::Place);
    demande = partie.demandeIndice();
    EXPECT_EQ(demande.indice.genre, GenreIndice::ToutPlace);
    EXPECT_EQ(noms(demande), (Mots{"indice depuis 18", "tout_place.wav~"}));
    EXPECT_EQ(partie.progression().score, -3);

    // A passed level takes no hint, and costs nothing more.
    ASSERT_TRUE(partie.verifie().reussie);
    EXPECT_FALSE(partie.indicePossible());
    EXPECT_EQ(partie.demandeIndice().indice.genre, GenreIndice::Aucun);
    EXPECT_EQ(Fn_LitFichierCode(fiche()), "[nom]L\xE9"
                                          "a\r\n[courant]4\r\n[score]78");
}

// The pupil's journal tells the level: started, a failed check with its false line,
// a hint, the board closed; then, on another day, started again with the time
// already spent, and passed. Closing a passed level writes nothing more.
// A class whose teacher set "indices=non": no hint is offered nor given, and nothing
// is charged; the class's file stands beside the records.
TEST_F(PartieSurPlateau, ClasseSansIndice) {
    EcritOctets(bilans() + "classe.conf", "indices=non\n");
    Partie partie = Fn_Partie(3, 81);
    EXPECT_FALSE(partie.indicePossible());
    const DemandeIndice demande = partie.demandeIndice();
    EXPECT_TRUE(demande.effets.empty());
    EXPECT_FALSE(demande.payee);
    EXPECT_EQ(partie.progression().score, 81);
    EcritOctets(bilans() + "classe.conf", "indices=oui\n");
    EXPECT_TRUE(Fn_Partie(3, 81).indicePossible());
}

TEST_F(PartieSurPlateau, LeJournalRaconteLeNiveau) {
    using std::chrono::seconds;
    {
        Partie partie = Fn_Partie(3, 81);
        m_horloge.avance(seconds(95));
        Pose(partie, "A@B");
        partie.verifie();
        m_horloge.avance(seconds(30));
        ASSERT_TRUE(partie.demandeIndice().payee);
        m_horloge.avance(seconds(10));
        partie.quitte();
        partie.quitte();
    }
    m_horloge.avance(std::chrono::hours(24));
    Partie partie(ressources(), bilans(), "lea.txt", m_horloge, m_classe);
    partie.commenceNiveau();
    m_horloge.avance(seconds(20));
    Pose(partie, "@AB");
    ASSERT_TRUE(partie.verifie().reussie);
    partie.quitte();

    EXPECT_EQ(LitOctets(bilans() + "lea.txt.journal"),
              "2026-03-12T09:00:00+01:00;3;debut;0;0\n"
              "2026-03-12T09:01:35+01:00;3;echec;1;95\n"
              "2026-03-12T09:02:05+01:00;3;indice;0;125\n"
              "2026-03-12T09:02:15+01:00;3;sortie;0;135\n"
              "2026-03-13T09:02:15+01:00;3;debut;0;135\n"
              "2026-03-13T09:02:35+01:00;3;reussite;0;155\n");
    // The record is as it always was.
    EXPECT_EQ(Fn_LitFichierCode(fiche()), Fn_TexteFiche("Léa", 4, 120));
}

// A break on an open board counts kPauseSansGeste at most: written as a pause when
// the window asks in time, and whatever the window asked, the time of a gap without a
// gesture stops there. The first gesture after it writes the level taken up again.
TEST_F(PartieSurPlateau, UnePauseNeCompteQueCinqMinutes) {
    using std::chrono::minutes;
    using std::chrono::seconds;
    Partie partie = Fn_Partie(3, 81);
    m_horloge.avance(seconds(40));
    partie.choisit(partie.modele().Fn_IndicePersonnage('A'));
    // The window is woken when a pause may have begun, not before.
    EXPECT_EQ(partie.delaiAvantVeille(), minutes(5));
    m_horloge.avance(minutes(4));
    partie.veille();
    EXPECT_EQ(partie.delaiAvantVeille(), minutes(1));
    m_horloge.avance(minutes(2));
    partie.veille();
    EXPECT_EQ(partie.delaiAvantVeille(), minutes(5));
    m_horloge.avance(minutes(20));
    partie.veille();
    Pose(partie, "A@B");
    m_horloge.avance(seconds(30));
    partie.verifie();
    // The window's clock stood still (a computer asleep): the gap counts five minutes.
    m_horloge.avance(minutes(45));
    partie.verifie();
    partie.quitte();

    EXPECT_EQ(LitOctets(bilans() + "lea.txt.journal"),
              "2026-03-12T09:00:00+01:00;3;debut;0;0\n"
              "2026-03-12T09:06:40+01:00;3;pause;0;340\n"
              "2026-03-12T09:26:40+01:00;3;reprise;0;340\n"
              "2026-03-12T09:27:10+01:00;3;echec;1;370\n"
              "2026-03-12T10:12:10+01:00;3;echec;1;670\n"
              "2026-03-12T10:12:10+01:00;3;sortie;0;670\n");
}

TEST_F(PartieSurPlateau, LignesDeLaFiche) {
    Partie partie = Fn_Partie(2, 0);
    EXPECT_EQ(partie.groupe(1), "@-R-A");
    EXPECT_EQ(partie.groupe(2), "");
    EXPECT_EQ(partie.bulle(1), " Zapelo est plus \xE0 gauche que le h\xE9risson");
    EXPECT_EQ(partie.bulle(2), "");
    // A screen reader names the characters with the same words.
    EXPECT_EQ(partie.nomPersonnage('A'), "le h\xE9risson");
    EXPECT_EQ(partie.nomPersonnage('L'), "");

    // Every symbol but the last is waited for; the last one ends the line when its
    // end-of-line sound is there, and starts in its plain form otherwise.
    const auto sons = partie.ecoute(1);
    EXPECT_EQ(Noms(sons), (Mots{"@.wav", "R.wav", "AF.wav~"}));
    EXPECT_EQ(sons[0].son, ressource("@.wav"));
    std::filesystem::remove(ressource("AF.wav"));
    EXPECT_EQ(partie.ecoute(1).back().son, ressource("A.wav"));
    EXPECT_TRUE(partie.ecoute(2).empty());

    EXPECT_EQ(partie.aide(), "Clique\r\npuis v\xE9rifie.\r\n");
    EXPECT_TRUE(partie.aideVisible());
    EXPECT_FALSE(Fn_Partie(3, 0).aideVisible());
}

TEST_F(PartieSurPlateau, FicheAbsenteDonneLeNiveauZero) {
    Partie partie(ressources(), bilans(), "absent.txt", m_horloge, m_classe);
    partie.commenceNiveau();
    EXPECT_EQ(partie.progression().courant, Niveau(0));
    EXPECT_EQ(partie.modele().nombreBoites(), 0);
    EXPECT_TRUE(partie.aideVisible());
    EXPECT_FALSE(partie.indicePossible());
}

} // namespace
