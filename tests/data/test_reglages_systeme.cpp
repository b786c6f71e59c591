// The computer's settings laid over the file's: what Group Policy or the MSI package
// set wins, read as the file's values are.
#include "reglages.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ReglagesDuSysteme, PassentDevantLeFichier) {
    Reglages fichier;
    fichier.valeurs = {{"bilans", "D:\\ancien"}, {"verrou", "poste"}};
    fichier.refus = "ignoré";
    const Reglages reglages = Fn_AvecReglagesDuSysteme(
        fichier, {{" bilans ", "  \\\\serveur\\classe\\Élèves\t"}, {"indices", ""}});
    EXPECT_EQ(Fn_Reglage(reglages, "bilans"), "\\\\serveur\\classe\\Élèves");
    EXPECT_EQ(Fn_Reglage(reglages, "verrou"), "poste");
    EXPECT_EQ(Fn_Reglage(reglages, "indices"), "");
    // Why the file was ignored is still said: the teacher must hear of it.
    EXPECT_EQ(reglages.refus, "ignoré");
}

} // namespace
