// The teacher's picture of the class from a folder of thirty pupils: every row's
// figures, the stuck rule, the orders, a pupil's path, the track of the levels, and
// a reading every few seconds that reads again only what changed.
#include "libelles.hpp"
#include "ligne_classe.hpp"
#include "parcours.hpp"
#include "piste.hpp"
#include "regle_blocage.hpp"
#include "releve_classe.hpp"
#include "systeme_fichiers.hpp"

#include "classe_de_trente.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

TEST(RegleBlocage, Seuils) {
    const struct {
        int echecs;
        int secondes;
        Blocage attendu;
    } cas[] = {
        {0, 0, Blocage::Aucun},
        {4, 20 * 60 - 1, Blocage::Aucun},
        {5, 0, Blocage::Echecs},
        {12, 60, Blocage::Echecs},
        {0, 20 * 60, Blocage::Duree},
        {4, 3 * 3600, Blocage::Duree},
        {5, 20 * 60, Blocage::EchecsEtDuree},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_Blocage(c.echecs, c.secondes), c.attendu) << c.echecs << " " << c.secondes;
    }
}

class ClasseDeTrente : public ::testing::Test {
protected:
    ClasseDeTrente() { EcritClasseDeTrente(bilans.chemin(), horloge.maintenant()); }

    DossierTemporaire bilans;
    HorlogeDeTest horloge;
    ReleveClasse releve{bilans.chemin(), horloge};
};

TEST_F(ClasseDeTrente, UneLigneParEleve) {
    EXPECT_EQ(releve.actualise(), 30 + 29);
    const auto lignes = releve.lignes();
    const auto& classe = Fn_ClasseDeTrente();
    ASSERT_EQ(lignes.size(), classe.size());
    const year_month_day jeudi = 2026y / 3 / 12;
    for (std::size_t i = 0; i < classe.size(); ++i) {
        const EleveDeTest& e = classe[i];
        const LigneClasse& l = lignes[i];
        SCOPED_TRACE(e.nomUtf8);
        EXPECT_EQ(l.nom, Cp(e.nomUtf8));
        EXPECT_EQ(l.fichier, e.fichier);
        EXPECT_EQ(l.niveau, Niveau(e.courant));
        EXPECT_EQ(l.score, e.score);
        if (e.joursSansJouer < 0) {
            EXPECT_FALSE(l.dernierJeu);
        } else {
            ASSERT_TRUE(l.dernierJeu);
            EXPECT_EQ(Fn_JourLocal(*l.dernierJeu),
                      year_month_day(sys_days(jeudi) - days(e.joursSansJouer)));
        }
        const int enJeu = e.enJeu ? 180 : 0;
        EXPECT_EQ(l.secondesNiveau, e.courant < 89 ? e.minutesNiveau * 60 + enJeu : 0);
        EXPECT_EQ(l.echecsNiveau, e.echecsNiveau);
        EXPECT_EQ(l.niveauxSemaine, e.niveauxSemaine);
        EXPECT_EQ(l.enJeu, e.enJeu);
        EXPECT_EQ(l.inactif, e.joursSansJouer < 0 || e.joursSansJouer >= 7);
        EXPECT_EQ(l.blocage,
                  e.courant < 89 ? Fn_Blocage(e.echecsNiveau, l.secondesNiveau) : Blocage::Aucun);
    }
    const auto bloques = std::count_if(lignes.begin(), lignes.end(), [](const LigneClasse& l) {
        return l.blocage != Blocage::Aucun;
    });
    // Alice, Arthur, Camille, Gabriel, Louis; Léa, just under both, is not.
    EXPECT_EQ(bloques, 5);
}

TEST_F(ClasseDeTrente, Tris) {
    releve.actualise();
    const auto noms = [this](Tri tri, std::size_t n) {
        auto lignes = releve.lignes();
        Trie(lignes, tri);
        std::vector<std::string> premiers;
        for (std::size_t i = 0; i < n; ++i) {
            premiers.push_back(lignes[i].fichier);
        }
        return premiers;
    };
    EXPECT_EQ(noms(Tri::Nom, 3), (std::vector<std::string>{"adam.txt", "alice.txt", "ambre.txt"}));
    EXPECT_EQ(noms(Tri::Niveau, 3),
              (std::vector<std::string>{"leo.txt", "jules.txt", "ambre.txt"}));
    // Never played, then the longest without playing.
    EXPECT_EQ(noms(Tri::DernierJeu, 3),
              (std::vector<std::string>{"leo.txt", "jules.txt", "clement.txt"}));
    // The stuck ones, longest on their level first, then the others by name.
    EXPECT_EQ(noms(Tri::BloquesDAbord, 6),
              (std::vector<std::string>{"camille.txt", "arthur.txt", "louis.txt", "alice.txt",
                                        "gabriel.txt", "adam.txt"}));
}

// While the pupils play, a reading reads only the files that changed: a journal that
// grew, a record saved again (a new file under the same name).
TEST_F(ClasseDeTrente, RelitSeulementCeQuiAChange) {
    EXPECT_EQ(releve.actualise(), 59);
    EXPECT_EQ(releve.actualise(), 0);

    horloge.avance(seconds(40));
    const Journal journal(bilans.chemin(), "lea.txt");
    journal.ecrit({horloge.maintenant(), 48, GenreEvenement::Echec, 2, 20 * 60 + 40});
    EcritFichierCode(bilans.fichier("lea.txt"), Fn_TexteSauvegarde(Cp("Léa"), 48, 10640 - 336));
    EXPECT_EQ(releve.actualise(), 2);
    auto lignes = releve.lignes();
    const auto lea = std::find_if(lignes.begin(), lignes.end(),
                                  [](const LigneClasse& l) { return l.fichier == "lea.txt"; });
    ASSERT_NE(lea, lignes.end());
    EXPECT_EQ(lea->echecsNiveau, 5);
    EXPECT_EQ(lea->score, 10640 - 336);
    EXPECT_EQ(lea->blocage, Blocage::EchecsEtDuree);
    EXPECT_TRUE(lea->enJeu);

    // A pupil deleted (F8): gone from the picture; a hostile name: never a row.
    Journal(bilans.chemin(), "zoe.txt").efface(DossierOuvert(bilans.chemin()));
    fs::remove(bilans.fichier("zoe.txt"));
    // Where this account may make no link (Windows without developer mode), none is planted.
    std::error_code sansLien;
    fs::create_symlink(bilans.fichier("adam.txt"), bilans.fichier("lien.txt"), sansLien);
    fs::create_directory(bilans.fichier("dossier.txt"));
    EXPECT_EQ(releve.actualise(), 0);
    EXPECT_EQ(releve.lignes().size(), 29u);
}

TEST_F(ClasseDeTrente, ParcoursDUnEleve) {
    releve.actualise();
    const auto parcours = Fn_Parcours(releve.evenements("alice.txt"));
    ASSERT_EQ(parcours.size(), 37u);
    for (std::size_t i = 0; i < 36; ++i) {
        const int niveau = static_cast<int>(i) + 1;
        EXPECT_EQ(parcours[i].niveau, niveau);
        EXPECT_TRUE(parcours[i].reussite);
        EXPECT_EQ(parcours[i].echecs, (niveau * 7) % 3);
        EXPECT_EQ(parcours[i].secondes, 180 + 40 * ((niveau * 7) % 3));
        if (i > 0) {
            EXPECT_LT(parcours[i - 1].reussite->instant, parcours[i].debut.instant);
        }
    }
    EXPECT_EQ(parcours.back().niveau, 37);
    EXPECT_FALSE(parcours.back().reussite);
    EXPECT_EQ(parcours.back().echecs, 6);
    EXPECT_EQ(parcours.back().secondes, 14 * 60);
    EXPECT_TRUE(Fn_Parcours(releve.evenements("leo.txt")).empty());
}

// A break on an open board: the game wrote it as a pause, so the time stops there
// and the pupil is never stuck for it; the hints of the level in play are counted,
// afresh once it is passed.
TEST(LigneClasse, PauseEtIndices) {
    const Moment maintenant = HorlogeDeTest().maintenant();
    const auto ilYA = [&maintenant](minutes m) {
        return Moment{maintenant.instant - m, maintenant.decalage};
    };
    const std::string fiche = Fn_TexteSauvegarde("Lea", 12, 900);
    std::vector<Evenement> evenements{
        {ilYA(90min), 11, GenreEvenement::Debut, 0, 0},
        {ilYA(89min), 11, GenreEvenement::Indice, 0, 60},
        {ilYA(80min), 11, GenreEvenement::Reussite, 0, 600},
        {ilYA(79min), 12, GenreEvenement::Debut, 0, 0},
        {ilYA(78min), 12, GenreEvenement::Indice, 0, 60},
        {ilYA(75min), 12, GenreEvenement::Echec, 1, 240},
        {ilYA(50min), 12, GenreEvenement::Pause, 0, 540},
    };
    LigneClasse ligne = Fn_LigneClasse("lea.txt", fiche, evenements, std::nullopt, maintenant);
    EXPECT_TRUE(ligne.enJeu);
    EXPECT_TRUE(ligne.enPause);
    EXPECT_EQ(ligne.secondesNiveau, 540);
    EXPECT_EQ(ligne.blocage, Blocage::Aucun);
    EXPECT_EQ(ligne.indicesNiveau, 1);
    EXPECT_EQ(ligne.echecsNiveau, 1);
    EXPECT_EQ(Fn_LibelleEtat(ligne), "en pause");

    // Back at it: the time goes on from the pause's, the break left out.
    evenements.push_back({ilYA(4min), 12, GenreEvenement::Reprise, 0, 540});
    evenements.push_back({ilYA(2min), 12, GenreEvenement::Indice, 0, 660});
    ligne = Fn_LigneClasse("lea.txt", fiche, evenements, std::nullopt, maintenant);
    EXPECT_FALSE(ligne.enPause);
    EXPECT_EQ(ligne.secondesNiveau, 660 + 120);
    EXPECT_EQ(ligne.indicesNiveau, 2);
    EXPECT_EQ(Fn_LibelleEtat(ligne), "en jeu");
}

// A level set by the teacher is no board opened: the pupil is neither playing nor
// stuck for it, and has not played since.
TEST(LigneClasse, NiveauFixeParLEnseignant) {
    const Moment maintenant = HorlogeDeTest().maintenant();
    const Moment ilYA30min{maintenant.instant - 30min, maintenant.decalage};
    const std::vector<Evenement> evenements{{ilYA30min, 12, GenreEvenement::Niveau, 0, 0}};
    const LigneClasse ligne = Fn_LigneClasse("lea.txt", Fn_TexteSauvegarde("Lea", 12, 0),
                                             evenements, maintenant.instant, maintenant);
    EXPECT_FALSE(ligne.enJeu);
    EXPECT_EQ(ligne.secondesNiveau, 0);
    EXPECT_EQ(ligne.blocage, Blocage::Aucun);
    EXPECT_FALSE(ligne.dernierJeu.has_value());
    EXPECT_TRUE(ligne.inactif);
}

TEST(Libelles, EffectifsAccordes) {
    EXPECT_EQ(Fn_LibelleEffectifs(30, 1, 4), "30 \xE9l\xE8ves \xB7 1 bloqu\xE9 \xB7 4 inactifs");
    EXPECT_EQ(Fn_LibelleEffectifs(1, 0, 2), "1 \xE9l\xE8ve \xB7 0 bloqu\xE9 \xB7 2 inactifs");
    EXPECT_EQ(Fn_LibelleEffectifs(2, 2, 1), "2 \xE9l\xE8ves \xB7 2 bloqu\xE9s \xB7 1 inactif");
}

TEST(Piste, TronconsDuCatalogueLivre) {
    const auto troncons = Fn_Troncons(ZAPELO_RESSOURCES_DIR "/");
    ASSERT_EQ(troncons.size(), 6u);
    int suivant = 1;
    std::vector<int> tailles;
    for (const Troncon& t : troncons) {
        EXPECT_EQ(t.premier, suivant);
        suivant = t.dernier + 1;
        tailles.push_back(t.distribution);
    }
    EXPECT_EQ(suivant, 89);
    EXPECT_EQ(tailles, (std::vector<int>{3, 4, 6, 8, 9, 12}));
    EXPECT_EQ(troncons.back().premier, 59);
    EXPECT_TRUE(Fn_Troncons("/absent/").empty());
}

} // namespace
