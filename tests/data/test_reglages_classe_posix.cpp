// A class's settings beside its records: what may be set, what is written, and a
// pupil's own file in the class's folder, which sets nothing.
#include "reglages_classe.hpp"

#include "fichiers_temporaires.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(ReglagesClasse, ClesValeursEtEcriture) {
    for (const auto& [cle, valeur] :
         {std::pair{"indices", "oui"}, std::pair{"indices", "non"},
          std::pair{"effacement", "eleves"}, std::pair{"effacement", "enseignant"},
          std::pair{"taille", "grande"}, std::pair{"espacement", "large"},
          std::pair{"majuscules", "oui"}}) {
        EXPECT_EQ(Fn_DefautReglageClasse(cle, valeur), "") << cle << "=" << valeur;
    }
    EXPECT_EQ(Fn_DefautReglageClasse("indices", "Non"),
              "« Non » n'est pas une valeur de indices : oui ou non.");
    EXPECT_EQ(Fn_DefautReglageClasse("bilans", "/tmp"),
              "« bilans » n'est pas un réglage de la classe : indices=oui|non, "
              "effacement=eleves|enseignant, taille=normale|grande, espacement=normal|large, "
              "majuscules=non|oui.");

    DossierTemporaire dossier;
    // A line the class does not know (an older version's, a hand's) is not written back.
    EcritOctets(dossier.fichier("classe.conf"), "effacement=enseignant\nbilans=/ailleurs\n");
    EXPECT_EQ(Fn_EcritReglageClasse(dossier.chemin(), "indices", "non"), "");
    EXPECT_EQ(LitOctets(dossier.fichier("classe.conf")),
              "# Les réglages de la classe, écrits par zapelo-classe reglage.\n"
              "effacement=enseignant\nindices=non\n");
    EXPECT_EQ(
        Fn_ReglagesClasse(dossier.chemin()).valeurs,
        (std::map<std::string, std::string>{{"effacement", "enseignant"}, {"indices", "non"}}));
}

TEST(ReglagesClasse, FichierDUnEleveIgnore) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another account's file is made by root";
    }
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("classe.conf"), "effacement=eleves\n");
    ASSERT_EQ(::chown(dossier.fichier("classe.conf").c_str(), 4242, 4242), 0);
    const Reglages reglages = Fn_ReglagesClasse(dossier.chemin());
    EXPECT_TRUE(reglages.valeurs.empty());
    EXPECT_NE(reglages.refus.find("d'autres comptes"), std::string::npos) << reglages.refus;
}

} // namespace
