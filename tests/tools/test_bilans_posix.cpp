// The progress table against a classmate's journal in a class's folder and events
// dated after the reading: left out of the figures, named on the standard error.
#include "bilans.hpp"

#include "classe_de_trente.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(BilansPosix, JournalEtrangerEtDatesImpossiblesLaissesDeCote) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the files of other accounts are made by root";
    }
    DossierTemporaire dossier;
    const Moment maintenant = HorlogeDeTest().maintenant();
    EcritClasseDeTrente(dossier.chemin(), maintenant);
    // Five forged failures would show Léo, who never played, stuck; a line of 2099
    // would hide Alice's six failures.
    std::string faux;
    for (int i = 0; i < 5; ++i) {
        faux += "2026-03-12T08:5" + std::to_string(i) + ":00+01:00;1;echec;3;" +
                std::to_string(60 * i) + "\n";
    }
    EcritOctets(dossier.fichier("leo.txt.bis.journal"), faux);
    EcritOctets(dossier.fichier("alice.txt.bis.journal"),
                "2099-01-01T10:00:00+01:00;37;reussite;0;600\n");
    ASSERT_EQ(::chmod(dossier.chemin().c_str(), 02775), 0);
    for (const auto& entree : std::filesystem::directory_iterator(dossier.chemin())) {
        const bool camarade = entree.path().filename() == "leo.txt.bis.journal";
        ASSERT_EQ(::chown(entree.path().c_str(), camarade ? 4343 : 4242, 4200), 0);
    }

    const Bilans bilans = Fn_Bilans(dossier.chemin(), maintenant);
    for (const char* ligne : {"\nL\xC3\xA9o;1;0;;0;0;0;inactif;0\n",
                              "\nAlice;37;6420;2026-03-11;14;6;2;bloqu\xC3\xA9;0\n"}) {
        EXPECT_NE(bilans.csv.find(ligne), std::string::npos) << ligne;
    }
    EXPECT_EQ(bilans.remarques,
              (std::vector<std::string>{
                  "alice.txt : 1 \xC3\xA9v\xC3\xA9nement(s) dat\xC3\xA9(s) apr\xC3\xA8s la "
                  "lecture, laiss\xC3\xA9(s) de c\xC3\xB4t\xC3\xA9",
                  "leo.txt.bis.journal : journal d'un autre compte que sa fiche, laiss\xC3\xA9 "
                  "de c\xC3\xB4t\xC3\xA9"}));
    EXPECT_TRUE(bilans.fichesLaissees);
}

} // namespace
