// The class of a reports folder, without a window: the folder made ready, what
// becomes of a name typed, where a chosen pupil goes, and a pupil deleted.
#include "classe.hpp"

#include "fichier_code.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using std::chrono::hours;

// One clock reading is shared by every test, so prepare's age checks can be driven by adding hours
// to it.
const auto kMaintenant = std::chrono::system_clock::now();
// The literal is split so the hex escape stops after E9 and does not swallow the 'a' as another
// hex digit.
const std::string kLea = "L\xE9"
                         "a";

// The error_code form makes a missing folder give an empty set instead of throwing, so the "bilans
// absent" case can compare contents too.
std::set<std::string> Fn_Noms(const std::string& dossier) {
    std::set<std::string> noms;
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, erreur); !erreur && it != fs::directory_iterator();
         it.increment(erreur)) {
        noms.insert(it->path().filename().string());
    }
    return noms;
}

// The roster entry as the list shows it: the name on 30 characters, then the file.
std::string Fn_Entree(const std::string& nom, const std::string& fichier) {
    // "Anna" gets 26 spaces and then "anna.txt", so the file name always starts at column 30.
    return nom + std::string(30 - nom.size(), ' ') + fichier;
}

// A program folder whose reports folder exists, as a prepared class leaves it.
class ClasseDuDossier : public ::testing::Test {
protected:
    // Members are built in declaration order: programme, then bilans from its path, then classe.
    // This body runs last, so classe is built before its folder exists.
    ClasseDuDossier() { fs::create_directory(bilans); }

    DossierTemporaire programme;
    const std::string bilans = programme.chemin() + "bilans/";
    const Classe classe{bilans};
};

// Each case runs in a fresh program folder, so what one add writes cannot make a later case
// "Pris".
TEST(Classe, IssuesDUnAjout) {
    const std::string x29(29, 'x');
    const struct {
        const char* cas;
        std::optional<std::string> saisie;
        // What stands in the reports folder beforehand: a file, or a folder when the
        // name ends with '/'; no reports folder at all for "-".
        const char* deja;
        IssueAjout issue;
        // nom and fichier are read only for Ajoute, and fichier also for EcritureImpossible. Other
        // cases leave both empty.
        std::string nom = {}; // what "[nom]" holds in the record written
        std::string fichier = {};
    } cas[] = {
        {"nom accentue", kLea, nullptr, IssueAjout::Ajoute, kLea, "lea.txt"},
        {"blancs autour retires", " \xA0" + kLea + " \xA0", nullptr, IssueAjout::Ajoute, kLea,
         "lea.txt"},
        {"29 signes", x29, nullptr, IssueAjout::Ajoute, x29, x29 + ".txt"},
        {"rien", "", nullptr, IssueAjout::Vide},
        {"espaces seuls", "   ", nullptr, IssueAjout::Vide},
        {"insecables seules", "\xA0 \xA0", nullptr, IssueAjout::Vide},
        {"NUL", std::string("L\xE9\0a", 4), nullptr, IssueAjout::SigneInvisible},
        {"CR LF puis une cle", kLea + "\r\n[courant]89", nullptr, IssueAjout::SigneInvisible},
        {"LF seul", kLea + "\n[score]5", nullptr, IssueAjout::SigneInvisible},
        {"tabulation", kLea + "\tB", nullptr, IssueAjout::SigneInvisible},
        {"code 31", kLea + "\x1F", nullptr, IssueAjout::SigneInvisible},
        {"code 127", kLea + "\x7F", nullptr, IssueAjout::SigneInvisible},
        {"cle dans le nom", "y[score]999999", nullptr, IssueAjout::Crochet},
        {"crochet fermant", "  " + kLea + "] ", nullptr, IssueAjout::Crochet},
        {"signe hors de Windows-1252", std::nullopt, nullptr, IssueAjout::SigneIntraduisible},
        {"meme souche", "\xC9lodie", "elodie.txt", IssueAjout::Pris},
        {"dossier du meme nom", "Max", "max.txt/", IssueAjout::Pris},
        {"dossier des bilans absent", "Lou", "-", IssueAjout::EcritureImpossible, {}, "lou.txt"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DossierTemporaire programme;
        const std::string bilans = programme.chemin() + "bilans/";
        // A null deja means an empty reports folder.
        const std::string deja = c.deja == nullptr ? "" : c.deja;
        if (deja != "-") {
            fs::create_directory(bilans);
        }
        if (!deja.empty() && deja.back() == '/') {
            fs::create_directory(bilans + deja);
        } else if (!deja.empty() && deja != "-") {
            EcritOctets(bilans + deja, "d\xE9j\xE0 l\xE0");
        }
        // This is a snapshot of the folder before the add, used to show that a refused add writes
        // nothing.
        const auto avant = Fn_Noms(bilans);

        const auto ajout = Classe(bilans).ajoute(c.saisie);

        EXPECT_EQ(ajout.issue, c.issue);
        // A new record holds the trimmed name, score 0 and level 1, each line ended by CR LF.
        if (c.issue == IssueAjout::Ajoute) {
            EXPECT_EQ(ajout.chemin, bilans + c.fichier);
            EXPECT_EQ(ajout.entree, Fn_Entree(c.nom, c.fichier));
            EXPECT_EQ(Fn_LitFichierCode(ajout.chemin),
                      "[nom]" + c.nom + "\r\n[score]0\r\n[courant]1\r\n");
            continue;
        }
        EXPECT_EQ(ajout.entree, "");
        // Every refused add leaves the folder with exactly the names it had.
        EXPECT_EQ(Fn_Noms(bilans), avant);
        // The Pris cases here all set deja. When it names a file, that file's bytes must be
        // untouched. A folder has no bytes to check.
        if (c.issue == IssueAjout::Pris && deja.back() != '/') {
            EXPECT_EQ(LitOctets(bilans + deja), "d\xE9j\xE0 l\xE0");
        }
        // The add does not create a missing reports folder. It still reports the file it would
        // have written, with a non-empty reason.
        if (c.issue == IssueAjout::EcritureImpossible) {
            EXPECT_EQ(ajout.chemin, bilans + c.fichier);
            EXPECT_NE(ajout.raison, "");
            EXPECT_FALSE(fs::exists(bilans));
        }
    }
}

// A name added is listed in its place; the same name typed again is taken.
TEST_F(ClasseDuDossier, AjoutsListesDansLOrdreDeLaListe) {
    // Names are added out of order and in mixed case. The list orders them ignoring case and
    // accent: Anna, bob, Élise, Zoe. "ANNA" is then taken because anna.txt exists.
    for (const char* nom : {"Zoe", "bob", "\xC9lise", "Anna"}) {
        EXPECT_EQ(classe.ajoute(std::string(nom)).issue, IssueAjout::Ajoute) << nom;
    }
    EXPECT_EQ(classe.ajoute(std::string("ANNA")).issue, IssueAjout::Pris);
    const std::vector<std::string> attendues = {
        Fn_Entree("Anna", "anna.txt"), Fn_Entree("bob", "bob.txt"),
        Fn_Entree("\xC9lise", "elise.txt"), Fn_Entree("Zoe", "zoe.txt")};
    EXPECT_EQ(classe.entrees(), attendues);
    // Each neighbouring pair is checked both ways, so precede must be strict and not merely
    // not-greater.
    for (std::size_t i = 0; i + 1 < attendues.size(); ++i) {
        EXPECT_TRUE(Classe::precede(attendues[i], attendues[i + 1])) << i;
        EXPECT_FALSE(Classe::precede(attendues[i + 1], attendues[i])) << i;
    }
}

TEST(Classe, PrepareCreeLeDossierManquantNiveauParNiveau) {
    DossierTemporaire programme;
    const std::string bilans = programme.chemin() + "Jeux/Logique/bilans/";
    // Three missing levels are created in one prepare, and the new folder lists no entries.
    EXPECT_TRUE(Classe(bilans).prepare(kMaintenant).reussi);
    EXPECT_TRUE(fs::is_directory(bilans));
    EXPECT_TRUE(Classe(bilans).entrees().empty());
}

TEST(Classe, PrepareDitPourquoiLeDossierNePeutEtreCree) {
    DossierTemporaire programme;
    const std::string bilans = programme.chemin() + "bilans/";
    // A file stands where the reports folder should be. prepare fails, names that path, and must
    // not overwrite the file.
    EcritOctets(programme.fichier("bilans"), "un fichier, pas un dossier");
    const auto creation = Classe(bilans).prepare(kMaintenant);
    EXPECT_FALSE(creation.reussi);
    EXPECT_EQ(creation.chemin, bilans);
    EXPECT_NE(creation.raison, "");
    EXPECT_EQ(LitOctets(programme.fichier("bilans")), "un fichier, pas un dossier");
}

// A save's temporary file goes once no save can still be writing it; the records stay.
TEST_F(ClasseDuDossier, PrepareEffaceLesProvisoiresAbandonnes) {
    ASSERT_EQ(classe.ajoute(std::string("Lea")).issue, IssueAjout::Ajoute);
    // This .part file is newer than kMaintenant's hour. It survives a prepare at kMaintenant and
    // goes at kMaintenant plus 25 hours, while lea.txt stays both times.
    EcritOctets(bilans + "lea.txt.Ab12Cd34Ef56.part", "x");
    EXPECT_TRUE(classe.prepare(kMaintenant).reussi);
    EXPECT_EQ(Fn_Noms(bilans), (std::set<std::string>{"lea.txt", "lea.txt.Ab12Cd34Ef56.part"}));
    EXPECT_TRUE(classe.prepare(kMaintenant + hours(25)).reussi);
    EXPECT_EQ(Fn_Noms(bilans), std::set<std::string>{"lea.txt"});
}

// The level in [courant] picks the destination: 88 opens the board and 89 the results. A record
// without [courant], or no record at all, opens the board.
TEST_F(ClasseDuDossier, DepartSelonLeNiveauDeLaFiche) {
    const struct {
        const char* fichier;
        const char* texte; // nothing: no record of that name
        Destination destination;
    } cas[] = {
        {"lea.txt", "[nom]Lea\r\n[courant]88\r\n[score]500", Destination::Plateau},
        {"max.txt", "[nom]Max\r\n[courant]89\r\n[score]500", Destination::Resultats},
        {"theo.txt", "[nom]Theo\r\n[score]12\r\n", Destination::Plateau},
        {"parti.txt", nullptr, Destination::Plateau},
    };
    for (const auto& c : cas) {
        if (c.texte != nullptr) {
            ASSERT_TRUE(EcritFichierCode(bilans + c.fichier, c.texte).reussi);
        }
        // Only the file part of the entry picks the record. The name "Nom" shown in the list plays
        // no part, and the file is returned as given.
        const auto depart = classe.depart(Fn_Entree("Nom", c.fichier));
        EXPECT_EQ(depart.destination, c.destination) << c.fichier;
        EXPECT_EQ(depart.fichier, c.fichier);
    }
}

TEST_F(ClasseDuDossier, EffaceLaFicheDuNomDemande) {
    ASSERT_EQ(classe.ajoute(kLea).issue, IssueAjout::Ajoute);
    const auto theo = classe.ajoute(std::string("Th\xE9o"));
    const std::string lea = Fn_Entree(kLea, "lea.txt");
    // nom reads the name back from the record, so it is empty once the record is gone.
    EXPECT_EQ(classe.nom(lea), kLea);

    classe.efface(lea);
    EXPECT_EQ(classe.entrees(), std::vector<std::string>{theo.entree});
    EXPECT_EQ(classe.nom(lea), "");
    // Deleted meanwhile by a classmate's roster: nothing to delete, nothing said.
    classe.efface(lea);
    EXPECT_EQ(Fn_Noms(bilans), std::set<std::string>{"theo.txt"});
}

} // namespace
