// zapelo-classe as a teacher and a school's scripts run it: the school's file brought
// into its classes twice, a plain list into a third, a level, the archive, one pupil
// restored alone, and files that are no list, which change nothing.
#include "commandes_classe.hpp"

#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <filesystem>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace {

struct Sortie {
    int code = 0;
    std::string sortie;
    std::string erreurs;
};

class Ecole {
public:
    // CE2 B is not one of the installation's classes: its pupils are left out.
    Ecole() : Ecole({"CM1 A", "Club du midi"}) {}
    // The installation's classes by name, each in a folder of its own; "classe" alone
    // is the installation without any declared.
    explicit Ecole(const std::vector<std::string>& classes) {
        for (const auto& nom : classes) {
            const std::string dossier = nom == "CM1 A"    ? "cm1a"
                                        : nom == "classe" ? "bilans"
                                                          : "club";
            m_contexte.classes.push_back({nom, classe(dossier)});
        }
        m_contexte.maintenant = {
            std::chrono::system_clock::time_point(std::chrono::seconds(1781000000)),
            std::chrono::seconds(3600)};
        m_contexte.dossierCourant = m_dossier.chemin();
    }

    Sortie lance(const std::vector<std::string>& args) const {
        std::ostringstream sortie;
        std::ostringstream erreurs;
        const int code = Fn_CommandeClasse(args, m_contexte, sortie, erreurs);
        return {code, sortie.str(), erreurs.str()};
    }

    std::string classe(const std::string& dossier) const {
        return m_dossier.chemin() + dossier + "/";
    }
    // Written as the tool writes the paths it is given, on every system.
    std::string fichier(const std::string& nom) const { return m_dossier.chemin() + nom; }

    // Every file of the classes and its bytes.
    std::map<std::string, std::string> contenu() const {
        std::map<std::string, std::string> fichiers;
        for (const char* dossier : {"cm1a", "club", "bilans"}) {
            std::error_code erreur;
            for (const auto& entree :
                 std::filesystem::directory_iterator(classe(dossier), erreur)) {
                fichiers[dossier + ("/" + entree.path().filename().string())] =
                    LitOctets(entree.path().string());
            }
        }
        return fichiers;
    }

private:
    DossierTemporaire m_dossier;
    ContexteClasse m_contexte;
};

const std::string kOnde =
    std::string(ZAPELO_SOURCE_DIR) + "/tests/gestion/echantillons/onde-ecole.csv";

TEST(CommandesClasse, ExtractionDeLEcoleDeuxFoisPuisListeSimple) {
    const Ecole ecole;
    Sortie lu = ecole.lance({"importe", kOnde});
    EXPECT_EQ(lu.code, 4);
    EXPECT_EQ(lu.sortie, "CM1 A : Léa M (lea_m.txt) : fiche créée\n"
                         "CM1 A : Léa D (lea_d.txt) : fiche créée\n"
                         "CM1 A : Zoé R (zoe_r.txt) : fiche créée\n"
                         "CM1 A : Zoë D (zoe_d.txt) : fiche créée\n"
                         "CM1 A : Noé (noe.txt) : fiche créée\n");
    EXPECT_NE(lu.erreurs.find("classe « CE2 B » : elle n'est pas dans les réglages"),
              std::string::npos)
        << lu.erreurs;
    // The record the roster writes when a child adds that name, and nothing else.
    EXPECT_EQ(Fn_LitFichierCode(ecole.classe("cm1a") + "zoe_d.txt"),
              Fn_TexteNouveauJoueur(Cp("Zoë D")));
    EXPECT_EQ(Fn_LitFichierCode(ecole.classe("cm1a") + "noe.txt"),
              Fn_TexteNouveauJoueur(Cp("Noé")));

    const auto avant = ecole.contenu();
    EXPECT_EQ(avant.size(), 5U);
    lu = ecole.lance({"importe", kOnde, "--classe", "cm1-a"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    EXPECT_EQ(lu.sortie.find("fiche créée"), std::string::npos);
    EXPECT_EQ(ecole.contenu(), avant);

    EcritOctets(ecole.fichier("liste.txt"), Cp("Tom\r\nLéa\r\n"));
    lu = ecole.lance({"importe", ecole.fichier("liste.txt"), "--classe", "Club du midi"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    EXPECT_EQ(lu.sortie, "Club du midi : Tom (tom.txt) : fiche créée\n"
                         "Club du midi : Léa (lea.txt) : fiche créée\n");
    // A new list without Tom: he is named, and kept.
    EcritOctets(ecole.fichier("liste.txt"), "Léa\n");
    lu = ecole.lance({"importe", ecole.fichier("liste.txt"), "--classe", "club du midi"});
    EXPECT_EQ(lu.sortie, "Club du midi : Léa (lea.txt) : déjà là, rien de changé\n"
                         "Club du midi : Tom (tom.txt) : absent de la liste : fiche gardée\n");
    // A plain list names no class: with two, the teacher must.
    EXPECT_EQ(ecole.lance({"importe", ecole.fichier("liste.txt")}).code, 2);
}

// The school's file for one class goes into an installation of one class whatever
// its label; a whole school's file there asks which class is the teacher's.
TEST(CommandesClasse, UneSeuleClasseDansLInstallation) {
    const Ecole ecole({"classe"});
    std::string cm1;
    std::istringstream onde(LitOctets(kOnde));
    for (std::string ligne; std::getline(onde, ligne);) {
        cm1 += ligne.find("CE2 B") == std::string::npos ? ligne + "\n" : "";
    }
    EcritOctets(ecole.fichier("cm1.csv"), cm1);
    Sortie lu = ecole.lance({"importe", ecole.fichier("cm1.csv")});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    EXPECT_EQ(ecole.contenu().size(), 5U);
    EXPECT_TRUE(lu.sortie.starts_with("classe : Léa M (lea_m.txt) : fiche créée\n"));

    const auto avant = ecole.contenu();
    lu = ecole.lance({"importe", kOnde});
    EXPECT_EQ(lu.code, 1);
    EXPECT_NE(lu.erreurs.find("ce fichier a les classes CE2 B, CM1 A."), std::string::npos)
        << lu.erreurs;
    EXPECT_EQ(ecole.contenu(), avant);
}

TEST(CommandesClasse, CeQuiNEstPasUneListeNeChangeRien) {
    const Ecole ecole;
    ASSERT_EQ(ecole.lance({"importe", kOnde, "--classe", "CM1 A"}).code, 0);
    const auto avant = ecole.contenu();
    std::string onde = LitOctets(kOnde);
    const struct {
        std::string nom;
        std::string octets;
        int code;
        std::string message;
    } cas[] = {
        {"vide.csv", "", 1, "vide.csv : ce fichier est vide."},
        {"binaire.csv",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         1, "ce n'est pas un fichier texte"},
        {"gros.csv", std::string(50 << 20, 'a'), 1, "bien trop grand pour une liste de classe"},
        {"liste.ods", std::string("PK\x03\x04\x14\0\0\0mimetype", 16), 1,
         "enregistrez-le au format CSV"},
        {"colonne.csv", "Nom élève;Prénom élève;Libellé classe\nMARTIN\nDUPONT;Tom;CM1 A\n", 1,
         "colonne.csv : ligne 2 : 1 colonne(s) au lieu de 3"},
        // One bad line among good ones: not even the good ones are written.
        {"onde.csv", onde + "PETIT;;;01/01/2016;M;X;;;;;;;;;;;CM1 A;;;;;\r\n", 1,
         "onde.csv : ligne 11 : pas de prénom."},
    };
    for (const auto& c : cas) {
        EcritOctets(ecole.fichier(c.nom), c.octets);
        const Sortie lu = ecole.lance({"importe", ecole.fichier(c.nom), "--classe", "CM1 A"});
        EXPECT_EQ(lu.code, c.code) << c.nom;
        EXPECT_NE(lu.erreurs.find(c.message), std::string::npos) << lu.erreurs;
        EXPECT_EQ(lu.sortie, "") << c.nom;
        EXPECT_EQ(ecole.contenu(), avant) << c.nom;
    }
    EXPECT_EQ(ecole.lance({"importe", ecole.fichier("absent.csv"), "--classe", "CM1 A"}).code, 3);
}

TEST(CommandesClasse, NiveauArchiveEtUneEleveRestaureeSeule) {
    const Ecole ecole;
    ASSERT_EQ(ecole.lance({"importe", kOnde, "--classe", "CM1 A"}).code, 0);
    Sortie lu = ecole.lance({"niveau", "--classe", "CM1 A", "Noé", "12"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    EXPECT_EQ(lu.sortie, "CM1 A : Noé (noe.txt) : niveau 1 -> 12, score 0 gardé\n");
    EXPECT_EQ(Fn_LitFichierCode(ecole.classe("cm1a") + "noe.txt"),
              Fn_TexteSauvegarde(Cp("Noé"), 12, 0));
    for (const char* niveau : {"0", "89", "12a", "-3"}) {
        EXPECT_EQ(ecole.lance({"niveau", "--classe", "CM1 A", "Noé", niveau}).code, 2) << niveau;
    }
    EXPECT_EQ(ecole.lance({"niveau", "--classe", "CM1 A", "Hugo", "3"}).code, 3);
    EXPECT_EQ(ecole.lance({"niveau", "--classe", "CE2 B", "Noé", "3"}).code, 2);

    lu = ecole.lance({"archive", "--classe", "CM1 A"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    const std::string archive = ecole.fichier("zapelo-cm1a-2026-06-09.tar");
    EXPECT_TRUE(lu.sortie.ends_with("\n" + archive + "\n")) << lu.sortie;

    // Noé deleted by mistake, Léa M plays on: Noé comes back alone, Léa keeps her level.
    std::filesystem::remove(ecole.classe("cm1a") + "noe.txt");
    ASSERT_EQ(ecole.lance({"niveau", "--classe", "CM1 A", "Léa M", "20"}).code, 0);
    lu = ecole.lance({"restaure", archive, "--classe", "CM1 A", "--eleve", "Noé"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    EXPECT_EQ(Fn_LitFichierCode(ecole.classe("cm1a") + "noe.txt"),
              Fn_TexteSauvegarde(Cp("Noé"), 12, 0));
    EXPECT_EQ(Fn_LitFichierCode(ecole.classe("cm1a") + "lea_m.txt"),
              Fn_TexteSauvegarde(Cp("Léa M"), 20, 0));
    EXPECT_EQ(ecole.lance({"restaure", archive, "--classe", "CM1 A", "--eleve", "Hugo"}).code, 3);
    EcritOctets(ecole.fichier("faux.tar"), "pas une archive");
    EXPECT_EQ(
        ecole.lance({"restaure", ecole.fichier("faux.tar"), "--classe", "CM1 A", "--eleve", "Noé"})
            .code,
        3);

    // The new year: a second archive of the day, then an empty class.
    lu = ecole.lance({"nouvelle-annee", "--classe", "CM1 A"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    EXPECT_TRUE(lu.sortie.ends_with(ecole.fichier("zapelo-cm1a-2026-06-09-2.tar") + "\n"));
    EXPECT_TRUE(ecole.contenu().empty());
}

TEST(CommandesClasse, ReglagesEtUsage) {
    const Ecole ecole;
    ASSERT_TRUE(std::filesystem::create_directory(ecole.classe("club")));
    Sortie lu = ecole.lance({"reglage", "--classe", "Club du midi", "effacement=enseignant"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    lu = ecole.lance({"reglage", "--classe", "Club du midi", "espacement=large"});
    EXPECT_EQ(lu.code, 0) << lu.erreurs;
    lu = ecole.lance({"reglage", "--classe", "Club du midi"});
    EXPECT_EQ(lu.sortie, "indices=oui\neffacement=enseignant\ntaille=normale\nespacement=large\n"
                         "majuscules=non\n");
    EXPECT_EQ(ecole.contenu().size(), 1U); // classe.conf, beside the records and in none
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"reglage", "--classe", "Club du midi", "indices=peut-etre"},
             {"reglage", "--classe", "Club du midi", "couleur=bleu"},
             {},
             {"inconnue"},
             {"archive", "--classe"},
             {"restaure", "a.tar", "--classe", "CM1 A"},
             {"classes", "en-trop"}}) {
        EXPECT_EQ(ecole.lance(args).code, 2) << (args.empty() ? "" : args[0]);
    }
    lu = ecole.lance({"classes"});
    EXPECT_EQ(lu.sortie,
              "CM1 A\t" + ecole.classe("cm1a") + "\nClub du midi\t" + ecole.classe("club") + "\n");
    EXPECT_TRUE(ecole.lance({"--help"}).sortie.starts_with("usage : zapelo-classe classes\n"));
}

} // namespace
