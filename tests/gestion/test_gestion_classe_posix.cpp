// In a folder shared by the pupils' accounts, the teacher's tool leaves a pupil's
// record alone: saved by another account, it would no longer be the pupil's.
#include "gestion_classe.hpp"

#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(GestionClassePosix, FicheDUnAutreCompteLaisseeTelleQuelle) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the files of other accounts are made by root";
    }
    DossierTemporaire dossier;
    const std::string classe = dossier.chemin();
    ASSERT_TRUE(EcritFichierCode(classe + "lea.txt", Fn_TexteSauvegarde(Cp("Léa"), 5, 80)).reussi);
    const auto archive = Fn_ContenuClasse(classe).membres;
    ASSERT_EQ(::chmod(classe.c_str(), 02775), 0);
    ASSERT_EQ(::chown((classe + "lea.txt").c_str(), 4242, 4200), 0);
    const std::string avant = LitOctets(classe + "lea.txt");

    const Moment maintenant{std::chrono::system_clock::time_point(std::chrono::seconds(1781000000)),
                            std::chrono::seconds(3600)};
    const ChangementNiveau change = Fn_FixeNiveau(classe, Cp("Léa"), 12, maintenant);
    EXPECT_EQ(change.issue, IssueNiveau::AUnAutreCompte);
    EXPECT_FALSE(change.raison.empty());
    const Restauration remise = Fn_RestaureEleve(classe, archive, Cp("Léa"));
    EXPECT_EQ(remise.issue, IssueRestauration::AUnAutreCompte);
    EXPECT_EQ(LitOctets(classe + "lea.txt"), avant);
    EXPECT_FALSE(Fn_FichierExiste(classe + "lea.txt.journal"));

    // A folder no longer shared by accounts (no set-gid): every record is everyone's,
    // and the teacher's tool writes it.
    ASSERT_EQ(::chmod(classe.c_str(), 0775), 0);
    EXPECT_EQ(Fn_FixeNiveau(classe, Cp("Léa"), 12, maintenant).issue, IssueNiveau::Fixe);
}

} // namespace
