// The installation's settings file: key=value lines, comments, and what a broken or
// foreign file gives (nothing).
#include "reglages.hpp"

#include "fichiers_temporaires.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Reglages, ClesEtValeurs) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.fichier("zapelo.conf");
    EcritOctets(chemin, "# Réglages de Zapelo\r\n"
                        "  verrou = session \r\n"
                        "\n"
                        "sans egal\n"
                        "bilans=D:\\classe=CM1\n"
                        "bilans=E:\\x\n"
                        "  # verrou=poste\n"
                        "vide=");
    const auto reglages = Fn_LitReglages(chemin);
    EXPECT_EQ(reglages, (std::map<std::string, std::string>{
                            {"verrou", "session"}, {"bilans", "E:\\x"}, {"vide", ""}}));
    EXPECT_EQ(Fn_Reglage(reglages, "verrou"), "session");
    EXPECT_EQ(Fn_Reglage(reglages, "absent"), "");

    EXPECT_TRUE(Fn_LitReglages(dossier.fichier("absent.conf")).empty());
    // A file far larger than settings is not read at all.
    EcritOctets(chemin, "verrou=session\n" + std::string(8192, '#'));
    EXPECT_TRUE(Fn_LitReglages(chemin).empty());
}

} // namespace
