// The teacher's actions on a class's folder: a list brought in twice, a level set, an
// archive taken, one pupil restored alone, the class emptied.
#include "gestion_classe.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"
#include "journal.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// A fixed instant with a one-hour offset, so journal lines written at it can be compared as text.
const Moment kMaintenant{std::chrono::system_clock::time_point(std::chrono::seconds(1781000000)),
                         std::chrono::seconds(3600)};

// Reduces an import to its (file, outcome) pairs in the order of import.eleves, so a whole import
// is checked in one comparison.
std::vector<std::pair<std::string, IssueEleve>> Fn_Issues(const Import& import) {
    std::vector<std::pair<std::string, IssueEleve>> issues;
    for (const auto& eleve : import.eleves) {
        issues.emplace_back(eleve.fichier, eleve.issue);
    }
    return issues;
}

TEST(GestionClasse, ImportDeuxFoisNeChangeRien) {
    DossierTemporaire dossier;
    const std::string classe = dossier.chemin() + "cm1a/";
    const std::vector<std::string> noms{Cp("Léa M"), Cp("Zoë D"), "Tom"};
    // A pupil who added herself, and a file another pupil holds.
    ASSERT_TRUE(std::filesystem::create_directory(classe));
    ASSERT_TRUE(EcritFichierCode(classe + "tom.txt", Fn_TexteNouveauJoueur("TOM")).reussi);
    ASSERT_TRUE(EcritFichierCode(classe + "zoe_d.txt", Fn_TexteNouveauJoueur("Zoe D")).reussi);
    ASSERT_TRUE(EcritFichierCode(classe + "noe.txt", Fn_TexteNouveauJoueur(Cp("Noé"))).reussi);

    const Import premier = Fn_Importe(classe, noms);
    EXPECT_EQ(premier.erreur, "");
    // List pupils come first in list order, then leftover records. tom.txt, written under TOM, is
    // already Tom's. zoe_d.txt holds Zoe D rather than Zoë D, so it is taken. Noé, not on the
    // list, is absent.
    EXPECT_EQ(Fn_Issues(premier), (std::vector<std::pair<std::string, IssueEleve>>{
                                      {"lea_m.txt", IssueEleve::Ajoute},
                                      {"zoe_d.txt", IssueEleve::FichierPris},
                                      {"tom.txt", IssueEleve::DejaLa},
                                      {"noe.txt", IssueEleve::Absent}}));
    // precision carries the name found inside the taken file.
    EXPECT_EQ(premier.eleves[1].precision, "Zoe D");
    EXPECT_EQ(premier.eleves[3].nom, Cp("Noé"));
    // The record the roster writes for that name.
    EXPECT_EQ(Fn_LitFichierCode(classe + "lea_m.txt"), Fn_TexteNouveauJoueur(Cp("Léa M")));

    // Snapshots every file's bytes by name; equality after the second import shows it rewrote
    // nothing while its first pupil was found already there.
    std::map<std::string, std::string> avant;
    for (const auto& entree : std::filesystem::directory_iterator(classe)) {
        avant[entree.path().filename().string()] = LitOctets(entree.path().string());
    }
    const Import second = Fn_Importe(classe, noms);
    EXPECT_EQ(second.eleves[0].issue, IssueEleve::DejaLa);
    std::map<std::string, std::string> apres;
    for (const auto& entree : std::filesystem::directory_iterator(classe)) {
        apres[entree.path().filename().string()] = LitOctets(entree.path().string());
    }
    EXPECT_EQ(apres, avant);

    // A Léa imported alone before: a second Léa makes two new names, and the first
    // one's record is named with them, kept.
    ASSERT_TRUE(EcritFichierCode(classe + "lea.txt", Fn_TexteNouveauJoueur(Cp("Léa"))).reussi);
    const Import deuxLea = Fn_Importe(classe, {Cp("Léa M"), Cp("Léa D"), Cp("Léon")});
    const auto lea = std::find_if(deuxLea.eleves.begin(), deuxLea.eleves.end(),
                                  [](const EleveImporte& e) { return e.fichier == "lea.txt"; });
    ASSERT_NE(lea, deuxLea.eleves.end());
    EXPECT_EQ(lea->issue, IssueEleve::Absent);
    // Only lea.txt's message names the new Léa entries, since its bare Léa could be either of
    // them; the record stays where it is.
    EXPECT_EQ(Fn_TexteIssue(*lea), "absent de la liste : fiche gardée ; la liste a maintenant "
                                   "Léa M, Léa D : si l'un d'eux joue déjà sur « Léa », ses "
                                   "progrès sont dans cette fiche");
    // The last entry, another record absent from the list, gets the message without that addition.
    EXPECT_EQ(Fn_TexteIssue(deuxLea.eleves.back()), "absent de la liste : fiche gardée");

    // A class whose folder is not there yet is made.
    const Import neuve = Fn_Importe(dossier.chemin() + "club/midi/", {"Tom"});
    // Both missing levels of club/midi/ are created before Tom's record is added.
    EXPECT_EQ(Fn_Issues(neuve),
              (std::vector<std::pair<std::string, IssueEleve>>{{"tom.txt", IssueEleve::Ajoute}}));
}

TEST(GestionClasse, NiveauFixeGardeLeScore) {
    DossierTemporaire dossier;
    const std::string classe = dossier.chemin();
    ASSERT_TRUE(EcritFichierCode(classe + "lea.txt", Fn_TexteSauvegarde(Cp("Léa"), 3, -14)).reussi);
    // The name is found with surrounding spaces dropped and case ignored, an accented capital
    // included: ' LÉA ' reaches lea.txt, level 3 becomes 12 and the score of -14 stays.
    const ChangementNiveau change = Fn_FixeNiveau(classe, Cp(" LÉA "), 12, kMaintenant);
    EXPECT_EQ(change.issue, IssueNiveau::Fixe);
    EXPECT_EQ(change.ancien, 3);
    EXPECT_EQ(Fn_LitFichierCode(classe + "lea.txt"), Fn_TexteSauvegarde(Cp("Léa"), 12, -14));
    // The change is also written to lea.txt.journal: the instant with its +01:00 offset, the new
    // level 12, the kind niveau and two zeros.
    EXPECT_EQ(LitOctets(classe + "lea.txt.journal"), "2026-06-09T11:13:20+01:00;12;niveau;0;0\n");
    EXPECT_EQ(Fn_FixeNiveau(classe, "Tom", 12, kMaintenant).issue, IssueNiveau::Absent);
    EcritOctets(classe + "zoe.txt", "pas une fiche\r\n");
    // A file under the looked-up name whose bytes are no record gives Illisible; no file at all
    // gives Absent.
    EXPECT_EQ(Fn_FixeNiveau(classe, "Zoe", 12, kMaintenant).issue, IssueNiveau::Illisible);
}

TEST(GestionClasse, UneEleveRestaureeSeuleApresLArchive) {
    DossierTemporaire dossier;
    const std::string classe = dossier.chemin();
    ASSERT_TRUE(EcritFichierCode(classe + "noe.txt", Fn_TexteSauvegarde(Cp("Noé"), 7, 120)).reussi);
    ASSERT_TRUE(EcritFichierCode(classe + "lea.txt", Fn_TexteSauvegarde(Cp("Léa"), 5, 80)).reussi);
    // A journal for Noé with one Debut event at level 7, taken into the archive below.
    Journal(classe, "noe.txt").ecrit({kMaintenant, 7, GenreEvenement::Debut, 0, 0});
    EcritOctets(classe + "notes.odt", "les notes de l'enseignant");

    // The class's content keeps records and their journals, sorted by name, and leaves the
    // teacher's notes.odt out.
    const ContenuClasse contenu = Fn_ContenuClasse(classe);
    EXPECT_EQ(contenu.erreur, "");
    std::vector<std::string> noms;
    for (const auto& membre : contenu.membres) {
        noms.push_back(membre.nom);
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"lea.txt", "noe.txt", "noe.txt.journal"}));
    // The restores below work on what a written archive reads back.
    const auto archive = Fn_LitTar(Fn_Tar(contenu.membres)).membres;

    // Noé deleted by mistake; Léa plays on meanwhile.
    std::filesystem::remove(classe + "noe.txt");
    // A journal entry made after the archive, at level 8.
    Journal(classe, "noe.txt").ecrit({kMaintenant, 8, GenreEvenement::Debut, 0, 0});
    ASSERT_TRUE(EcritFichierCode(classe + "lea.txt", Fn_TexteSauvegarde(Cp("Léa"), 9, 200)).reussi);
    const std::string lea = LitOctets(classe + "lea.txt");

    const Restauration restauration = Fn_RestaureEleve(classe, archive, Cp("Noé"));
    EXPECT_EQ(restauration.issue, IssueRestauration::Restaure);
    EXPECT_EQ(restauration.ecrits, (std::vector<std::string>{"noe.txt", "noe.txt.journal"}));
    EXPECT_EQ(Fn_LitFichierCode(classe + "noe.txt"), Fn_TexteSauvegarde(Cp("Noé"), 7, 120));
    // One event: the archived journal replaces the one written since, and lea.txt keeps, byte for
    // byte, what Léa's later play left.
    EXPECT_EQ(Fn_EvenementsDuTexte(LitOctets(classe + "noe.txt.journal")).size(), 1U);
    EXPECT_EQ(LitOctets(classe + "lea.txt"), lea);

    EXPECT_EQ(Fn_RestaureEleve(classe, archive, "Tom").issue, IssueRestauration::AbsentDeLArchive);
    // An archive's names never lead out of the folder, and what is no record stays out.
    const std::vector<MembreArchive> piege{{"../tom.txt", "x", 0}, {"tom.txt", "pas une fiche", 0}};
    // Asked for ../tom, the member named ../tom.txt is not matched, and nothing lands in the
    // parent folder.
    EXPECT_EQ(Fn_RestaureEleve(classe, piege, "../tom").issue, IssueRestauration::AbsentDeLArchive);
    // The plain tom.txt member holds no record, so it is refused and not written.
    EXPECT_EQ(Fn_RestaureEleve(classe, piege, "Tom").issue, IssueRestauration::PasUneFiche);
    EXPECT_FALSE(Fn_FichierExiste(dossier.chemin() + "../tom.txt"));
    EXPECT_FALSE(Fn_FichierExiste(classe + "tom.txt"));

    // The new year: what the archive holds goes, a record made since and the
    // teacher's own files stay.
    ASSERT_TRUE(EcritFichierCode(classe + "ines.txt", Fn_TexteNouveauJoueur(Cp("Inès"))).reussi);
    // Only the archived members are removed: ines.txt, made after the archive, and notes.odt,
    // never in it, stay.
    EXPECT_TRUE(VideClasse(classe, contenu.membres));
    EXPECT_FALSE(Fn_FichierExiste(classe + "lea.txt"));
    EXPECT_FALSE(Fn_FichierExiste(classe + "noe.txt.journal"));
    EXPECT_TRUE(Fn_FichierExiste(classe + "ines.txt"));
    EXPECT_TRUE(Fn_FichierExiste(classe + "notes.odt"));
}

} // namespace
