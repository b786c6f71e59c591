// The installation's settings file: key=value lines, comments, the encodings Notepad
// saves in, and what a missing or oversized file gives (nothing).
#include "reglages.hpp"

#include "fichiers_temporaires.hpp"

#include <gtest/gtest.h>

namespace {

// The settings as the program's own account reads them, its folder's owner.
Reglages Fn_Lis(const std::string& chemin) {
    return Fn_LitReglages(chemin, Fn_CompteCourant().compte);
}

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
    const auto reglages = Fn_Lis(chemin);
    EXPECT_EQ(reglages.refus, "");
    EXPECT_EQ(reglages.valeurs, (std::map<std::string, std::string>{
                                    {"verrou", "session"}, {"bilans", "E:\\x"}, {"vide", ""}}));
    EXPECT_EQ(Fn_Reglage(reglages, "verrou"), "session");
    EXPECT_EQ(Fn_Reglage(reglages, "absent"), "");

    // As Notepad saves it: a byte-order mark, CR LF; or in the "ANSI" code page.
    EcritOctets(chemin, "\xEF\xBB\xBF"
                        "bilans=\\\\serveur\\\xC3\x89l\xC3\xA8ves\r\nverrou=session\r\n");
    EXPECT_EQ(Fn_Lis(chemin).valeurs,
              (std::map<std::string, std::string>{{"bilans", "\\\\serveur\\\xC3\x89l\xC3\xA8ves"},
                                                  {"verrou", "session"}}));
    EcritOctets(chemin, "bilans=D:\\\xC9l\xE8ves\r\nclasse.CE1 \xC9lodie=ce1\r\n");
    EXPECT_EQ(Fn_Reglage(Fn_Lis(chemin), "bilans"), "D:\\\xC3\x89l\xC3\xA8ves");
    EXPECT_EQ(Fn_Reglage(Fn_Lis(chemin), "classe.CE1 \xC3\x89lodie"), "ce1");

    const auto absent = Fn_Lis(dossier.fichier("absent.conf"));
    EXPECT_TRUE(absent.valeurs.empty());
    EXPECT_EQ(absent.refus, "");
    // A file far larger than settings is not read at all.
    EcritOctets(chemin, "verrou=session\n" + std::string(8192, '#'));
    EXPECT_TRUE(Fn_Lis(chemin).valeurs.empty());
}

} // namespace
