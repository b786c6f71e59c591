// The class folder served by a thread of its own: the writes land in the order they
// were asked, a record reads as its save on the way will leave it, and none is lost
// when the game ends with writes still queued.
#include "dossier_classe_fil.hpp"

#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "liste_fiches.hpp"

#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

Evenement Fn_Evenement(int niveau, GenreEvenement genre) {
    return {Moment{std::chrono::sys_seconds(std::chrono::seconds(1773302400 + niveau)),
                   std::chrono::hours(1)},
            niveau, genre, 0, niveau};
}

} // namespace

TEST(DossierClasseFil, EcrituresDansLOrdreEtAucunePerdueALaFin) {
    DossierTemporaire dossier;
    const std::string bilans = dossier.chemin();
    const std::string fiche = bilans + "lea.txt";
    const Journal journal(bilans, "lea.txt");
    std::vector<Envoi> envois;
    std::vector<Evenement> attendus;
    {
        DossierClasseFil classe(Fn_LecteursEnFond());
        for (int niveau = 1; niveau <= 40; ++niveau) {
            envois.push_back(classe.sauve(fiche, {"L\xE9"
                                                  "a",
                                                  Niveau(niveau), 27 * niveau}));
            attendus.push_back(Fn_Evenement(niveau, GenreEvenement::Reussite));
            classe.note(journal, attendus.back());
            // Asked while the saves are queued or done, the record is always the last one.
            Progression lue;
            classe.charge(fiche, lue);
            EXPECT_EQ(lue.courant, Niveau(niveau));
            EXPECT_EQ(lue.score, 27 * niveau);
        }
    }
    for (const Envoi& envoi : envois) {
        ASSERT_TRUE(Fn_Fini(envoi));
        EXPECT_TRUE(envoi.get().reussi);
    }
    EXPECT_EQ(Fn_LitFichierCode(fiche), Fn_TexteFiche("Léa", 40, 1080));
    EXPECT_EQ(journal.evenements(), attendus);
}

TEST(DossierClasseFil, SauvegardeImpossibleRapporteeSansRienRetenir) {
    DossierTemporaire dossier;
    DossierClasseFil classe(Fn_LecteursEnFond());
    const std::string fiche = dossier.chemin() + "absent/lea.txt";
    const Envoi envoi = classe.sauve(fiche, {"L\xE9"
                                             "a",
                                             Niveau(2), 27});
    const ResultatEcriture resultat = envoi.get();
    EXPECT_FALSE(resultat.reussi);
    EXPECT_FALSE(resultat.raison.empty());
    // Once the save has ended, the record reads as it is on the disk: none there.
    Progression lue{"L\xE9"
                    "a",
                    Niveau(2), 27};
    classe.charge(fiche, lue);
    EXPECT_EQ(lue.courant, Niveau(0));
}
