// What the teacher's picture of the class leaves out, and says so: a journal of
// another account than its record's in a class's folder, events dated after the
// reading, a folder that cannot be listed; and two pupils that would read the same.
#include "releve_classe.hpp"

#include "classe_de_trente.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const LigneClasse& Fn_Ligne(const ReleveVu& vu, const std::string& fichier) {
    return *std::find_if(vu.lignes.begin(), vu.lignes.end(),
                         [&](const LigneClasse& l) { return l.fichier == fichier; });
}

// Camille is stuck on level 59 (seven failed checks); Léo never played.
TEST(Releve, JournauxEtDatesQuiNeComptentPas) {
    DossierTemporaire bilans;
    HorlogeDeTest horloge;
    EcritClasseDeTrente(bilans.chemin(), horloge.maintenant());
    // One line dated 2099 would make Camille's last play then, her level passed.
    EcritOctets(bilans.fichier("camille.txt.bis.journal"),
                "2099-01-01T10:00:00+01:00;59;reussite;0;600\n");
    ReleveClasse releve(bilans.chemin(), horloge);
    releve.actualise();
    ReleveVu vu = releve.vu();
    EXPECT_EQ(vu.evenementsFuturs, std::vector<std::string>{"camille.txt (1)"});
    EXPECT_EQ(Fn_Ligne(vu, "camille.txt").echecsNiveau, 7);
    EXPECT_NE(Fn_Ligne(vu, "camille.txt").blocage, Blocage::Aucun);
    EXPECT_EQ(Fn_JourLocal(*Fn_Ligne(vu, "camille.txt").dernierJeu),
              std::chrono::year_month_day(std::chrono::year(2026) / 3 / 12));
    EXPECT_TRUE(vu.journauxEtrangers.empty());

    // In a class's folder, a classmate's file under Léo's journal's other name.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the files of other accounts are made by root";
    }
    std::string faux;
    for (int i = 0; i < 5; ++i) {
        faux += "2026-03-12T08:5" + std::to_string(i) + ":00+01:00;1;echec;3;" +
                std::to_string(60 * i) + "\n";
    }
    EcritOctets(bilans.fichier("leo.txt.bis.journal"), faux);
    ASSERT_EQ(::chmod(bilans.chemin().c_str(), 02775), 0);
    for (const auto& entree : std::filesystem::directory_iterator(bilans.chemin())) {
        const std::string nom = entree.path().filename().string();
        const uid_t proprietaire = nom.starts_with("leo.txt.bis") ? 4343 : 4242;
        ASSERT_EQ(::chown(entree.path().c_str(), proprietaire, 4200), 0);
    }
    ReleveClasse classe(bilans.chemin(), horloge);
    classe.actualise();
    vu = classe.vu();
    EXPECT_EQ(vu.journauxEtrangers, std::vector<std::string>{"leo.txt.bis.journal"});
    EXPECT_EQ(Fn_Ligne(vu, "leo.txt").echecsNiveau, 0);
    EXPECT_EQ(Fn_Ligne(vu, "leo.txt").blocage, Blocage::Aucun);
    EXPECT_FALSE(Fn_Ligne(vu, "leo.txt").dernierJeu);
    // The pupils' own journals still count.
    EXPECT_EQ(Fn_Ligne(vu, "camille.txt").echecsNiveau, 7);
}

TEST(Releve, DossierAbsentOuIllisibleNomme) {
    DossierTemporaire programme;
    HorlogeDeTest horloge;
    EcritOctets(programme.fichier("fichier"), "x");
    for (const std::string& dossier :
         {programme.chemin() + "absent/", programme.chemin() + "fichier/"}) {
        ReleveClasse releve(dossier, horloge);
        releve.actualise();
        EXPECT_NE(releve.vu().dossierIllisible, "") << dossier;
    }
    ReleveClasse releve(programme.chemin(), horloge);
    releve.actualise();
    EXPECT_EQ(releve.vu().dossierIllisible, "");
}

// A soft hyphen or a no-break space apart, two pupils would read the same.
TEST(Releve, HomonymesDistingues) {
    DossierTemporaire bilans;
    HorlogeDeTest horloge;
    EcritFichierCode(bilans.fichier("bob.txt"), Fn_TexteSauvegarde("Bob", 3, 10));
    EcritFichierCode(bilans.fichier("bob\xC2\xAD.txt"), Fn_TexteSauvegarde("Bob\xAD", 1, 0));
    EcritFichierCode(bilans.fichier("zoe.txt"), Fn_TexteSauvegarde("Zo\xE9", 1, 0));
    ReleveClasse releve(bilans.chemin(), horloge);
    releve.actualise();
    std::vector<std::string> noms;
    for (const auto& ligne : releve.lignes()) {
        noms.push_back(ligne.nom);
    }
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms,
              (std::vector<std::string>{"Bob (bob.txt)", "Bob\xAD (bob\\xAD.txt)", "Zo\xE9"}));
}

} // namespace
