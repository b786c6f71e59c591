// The installation's settings file on POSIX: what a file the class could have written,
// or one that cannot be read whole, gives (nothing).
#include "reglages.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A settings file the class could have written, or one that cannot be read whole, is
// ignored, and the teacher is told which and why.
TEST(Reglages, FichiersIgnoresNommes) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.fichier("zapelo.conf");
    const std::string moi = std::to_string(::geteuid());
    const struct {
        const char* cas;
        std::string octets;
        mode_t mode;
        std::string proprietaireProgramme;
        const char* raison; // empty: read
    } cas[] = {
        {"a soi", "bilans=/classe\n", 0644, moi, ""},
        {"lecture seule", "bilans=/classe\n", 0444, moi, ""},
        {"trop grand", "bilans=/classe\n" + std::string(8192, '#'), 0644, moi, "ne peut pas"},
        {"ouvert au groupe", "bilans=/classe\n", 0664, moi, "d'autres comptes"},
        {"ouvert a tous", "bilans=/classe\n", 0646, moi, "d'autres comptes"},
        {"a un autre compte", "bilans=/classe\n", 0644, "4242", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        std::filesystem::remove(chemin);
        EcritOctets(chemin, c.octets);
        ASSERT_EQ(::chmod(chemin.c_str(), c.mode), 0);
        const auto reglages = Fn_LitReglages(chemin, c.proprietaireProgramme);
        // Root's own files are the administrator's, trusted whoever owns the program.
        const bool confiance =
            std::string(c.raison).empty() && (c.proprietaireProgramme == moi || ::geteuid() == 0);
        if (confiance) {
            EXPECT_EQ(reglages.refus, "");
            EXPECT_EQ(Fn_Reglage(reglages, "bilans"), "/classe");
            continue;
        }
        EXPECT_TRUE(reglages.valeurs.empty());
        EXPECT_TRUE(reglages.refus.starts_with("Le fichier de réglages " + chemin))
            << reglages.refus;
        EXPECT_NE(reglages.refus.find(*c.raison ? c.raison : "d'autres comptes"), std::string::npos)
            << reglages.refus;
    }
    if (::geteuid() == 0) {
        // A classmate's own file, where the program is another account's.
        EcritOctets(chemin, "bilans=/classe\n");
        ASSERT_EQ(::chown(chemin.c_str(), 4242, 4242), 0);
        EXPECT_NE(Fn_LitReglages(chemin, "1000").refus, "");
        EXPECT_EQ(Fn_LitReglages(chemin, "4242").refus, "");
    }
    // A folder at the name.
    std::filesystem::remove(chemin);
    std::filesystem::create_directory(chemin);
    EXPECT_NE(Fn_LitReglages(chemin, moi).refus.find("ne peut pas être lu (dossier)"),
              std::string::npos);
}

} // namespace
