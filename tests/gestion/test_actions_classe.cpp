// The teacher's actions on one class as the teacher's window runs them: a school's
// extraction brought into the class shown, a level, a pupil deleted and restored alone
// from the class's archive, the new year, the settings.
#include "actions_classe.hpp"

#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "journal.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"
#include "texte_de_test.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

std::string Fn_ExtractionDeLEcole() {
    return std::string(ZAPELO_SOURCE_DIR) + "/tests/gestion/echantillons/onde-ecole.csv";
}

std::set<std::string> Fn_FichiersDeLaClasse(const std::string& dossier) {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        noms.insert(entree.path().filename().string());
    }
    return noms;
}

class ActionsDeLaClasse : public ::testing::Test {
protected:
    DossierTemporaire racine;
    const std::vector<ClasseInstallee> classes{{"CE2 B", racine.chemin() + "ce2b/"},
                                               {"CM1 A", racine.chemin() + "cm1a/"}};
    const HorlogeDeTest horloge;
    const ActionsClasse cm1{classes[1], classes, horloge};
};

// Only the class shown takes its pupils from a whole school's file; a second import
// writes nothing, and a file with a wrong line changes nothing.
TEST_F(ActionsDeLaClasse, ImporteLesElevesDeSaClasseSeulement) {
    const CompteRendu premier = cm1.importe(Fn_ExtractionDeLEcole());
    EXPECT_TRUE(premier.reussi);
    ASSERT_EQ(premier.lignes.size(), 5u);
    EXPECT_EQ(premier.lignes[0], "Léa M (lea_m.txt) : fiche créée");
    EXPECT_EQ(
        Fn_FichiersDeLaClasse(classes[1].dossier),
        (std::set<std::string>{"lea_d.txt", "lea_m.txt", "noe.txt", "zoe_d.txt", "zoe_r.txt"}));
    EXPECT_FALSE(std::filesystem::exists(classes[0].dossier));
    EXPECT_EQ(Fn_LitFichierCode(classes[1].dossier + "noe.txt"), Fn_TexteNouveauJoueur(Cp("Noé")));

    const CompteRendu second = cm1.importe(Fn_ExtractionDeLEcole());
    EXPECT_EQ(second.lignes[0], "Léa M (lea_m.txt) : déjà là, rien de changé");

    const std::string mauvais = racine.chemin() + "liste.csv";
    EcritOctets(mauvais, "Nom;Prénom;Libellé classe\nMARTIN;Tom;CM1 A\nSEUL\n");
    const CompteRendu refus = cm1.importe(mauvais);
    EXPECT_FALSE(refus.reussi);
    EXPECT_EQ(refus.lignes.back(), "Rien n'a été changé.");
    EXPECT_FALSE(Fn_FichierExiste(classes[1].dossier + "tom.txt"));
    EXPECT_FALSE(cm1.importe(racine.chemin() + "absente.csv").reussi);
}

// A level set; Léa deleted, then taken back alone from the archive while Tom's later
// progress stays; the new year empties the class into its archive.
TEST_F(ActionsDeLaClasse, NiveauEffacementRestaurationNouvelleAnnee) {
    std::filesystem::create_directory(classes[1].dossier);
    const std::string& dossier = classes[1].dossier;
    ASSERT_TRUE(EcritFichierCode(dossier + "lea.txt", Fn_TexteSauvegarde(Cp("Léa"), 3, 40)).reussi);
    ASSERT_TRUE(EcritFichierCode(dossier + "tom.txt", Fn_TexteSauvegarde("Tom", 2, 10)).reussi);

    const CompteRendu niveau = cm1.fixeNiveau(Cp("Léa"), 12);
    EXPECT_EQ(niveau.lignes,
              std::vector<std::string>{"Léa (lea.txt) : niveau 3 -> 12, score 40 gardé"});
    EXPECT_FALSE(cm1.fixeNiveau(Cp("Léa"), 89).reussi);
    EXPECT_FALSE(cm1.fixeNiveau("Zed", 5).reussi);

    const std::string archive = racine.chemin() + cm1.nomArchive();
    EXPECT_EQ(cm1.nomArchive(), "zapelo-cm1a-2026-03-12.tar");
    EXPECT_TRUE(cm1.archive(archive, false).reussi);
    // An archive is never written over.
    EXPECT_FALSE(cm1.archive(archive, false).reussi);

    EXPECT_TRUE(cm1.efface(Cp("Léa"), "lea.txt").reussi);
    EXPECT_EQ(Fn_FichiersDeLaClasse(dossier), std::set<std::string>{"tom.txt"});
    EXPECT_FALSE(cm1.efface(Cp("Léa"), "lea.txt").reussi);
    ASSERT_TRUE(EcritFichierCode(dossier + "tom.txt", Fn_TexteSauvegarde("Tom", 7, 90)).reussi);

    const ArchiveOuverte ouverte = cm1.ouvreArchive(archive);
    EXPECT_EQ(ouverte.erreur, "");
    EXPECT_EQ(ouverte.noms, (std::vector<std::string>{Cp("Léa"), "Tom"}));
    EXPECT_TRUE(cm1.restaure(ouverte, Cp("Léa")).reussi);
    EXPECT_EQ(Fn_LitFichierCode(dossier + "lea.txt"), Fn_TexteSauvegarde(Cp("Léa"), 12, 40));
    EXPECT_EQ(LitOctets(dossier + "lea.txt.journal"), "2026-03-12T09:00:00+01:00;12;niveau;0;0\n");
    EXPECT_EQ(Fn_LitFichierCode(dossier + "tom.txt"), Fn_TexteSauvegarde("Tom", 7, 90));
    EXPECT_FALSE(cm1.restaure(ouverte, "Zed").reussi);
    EXPECT_NE(cm1.ouvreArchive(dossier + "tom.txt").erreur, "");

    const std::string fin = racine.chemin() + "fin.tar";
    EXPECT_TRUE(cm1.archive(fin, true).reussi);
    EXPECT_EQ(Fn_FichiersDeLaClasse(dossier), std::set<std::string>{});
    EXPECT_EQ(cm1.ouvreArchive(fin).noms, (std::vector<std::string>{Cp("Léa"), "Tom"}));
}

// The settings the window shows, written as zapelo-classe writes them; the teacher
// deletes even where the children may not.
TEST_F(ActionsDeLaClasse, ReglagesDeLaClasse) {
    EXPECT_TRUE(cm1.indicesPermis());
    EXPECT_FALSE(cm1.effacementReserve());
    // The class's folder is made for its settings, as for an import.
    EXPECT_TRUE(cm1.permetIndices(false).reussi);
    EXPECT_TRUE(cm1.reserveEffacement(true).reussi);
    EXPECT_FALSE(cm1.indicesPermis());
    EXPECT_TRUE(cm1.effacementReserve());
    EXPECT_EQ(LitOctets(classes[1].dossier + "classe.conf"),
              "# Les réglages de la classe, écrits par zapelo-classe reglage.\n"
              "effacement=enseignant\nindices=non\n");

    ASSERT_TRUE(
        EcritFichierCode(classes[1].dossier + "tom.txt", Fn_TexteSauvegarde("Tom", 2, 10)).reussi);
    EXPECT_TRUE(cm1.efface("Tom", "tom.txt").reussi);
    EXPECT_FALSE(Fn_FichierExiste(classes[1].dossier + "tom.txt"));
}

} // namespace
