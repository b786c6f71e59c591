// The teacher's progress table from hostile, unreadable and absurd records: nothing
// reaches the terminal or the spreadsheet as a command, every record left out is
// named with its reason, levels are told as the game reads them, and a read that
// never returns holds the table no longer than the tool's limit.
#include "bilans.hpp"

#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"

#include "classe_de_trente.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"

#include <algorithm>
#include <future>

#include <gtest/gtest.h>

namespace {

std::string Fn_Fiche(const std::string& nom, const std::string& courant, const std::string& score) {
    return Fn_Crypte("[nom]" + nom + "\r\n[courant]" + courant + "\r\n[score]" + score,
                     Fn_CleDonnees()) +
           "\r\n";
}

bool Fn_Contient(const std::vector<std::string>& remarques, const std::string& texte) {
    return std::any_of(remarques.begin(), remarques.end(),
                       [&](const std::string& r) { return r.find(texte) != std::string::npos; });
}

Lecture Fn_LectureFiche(const std::string& chemin) {
    return Fn_LectureFichierCode(chemin);
}

const Moment kMaintenant = HorlogeDeTest().maintenant();
// The headings after the byte-order mark that tells a spreadsheet the file is UTF-8.
const std::string kPremiereLigne = std::string("\xEF\xBB\xBF") + kEnteteBilans;

// The table's lines, each cut to its first three fields (name, level, score) when
// `troisChamps`: what a record gives, without its journal's figures.
std::vector<std::string> Fn_Lignes(const std::string& csv, bool troisChamps = true) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < csv.size();) {
        const auto fin = csv.find('\n', debut);
        std::string ligne = csv.substr(debut, fin - debut);
        if (troisChamps && !lignes.empty()) {
            std::size_t coupe = 0;
            bool guillemets = false;
            int champs = 0;
            for (; coupe < ligne.size(); ++coupe) {
                guillemets ^= ligne[coupe] == '"';
                if (ligne[coupe] == ';' && !guillemets && ++champs == 3) {
                    break;
                }
            }
            ligne.resize(coupe);
        }
        lignes.push_back(ligne);
        debut = fin + 1;
    }
    return lignes;
}

TEST(Bilans, NomsEtValeursHostiles) {
    DossierTemporaire dossier;
    const struct {
        const char* fichier;
        std::string nom, courant, score;
        std::string ligne;    // of the CSV
        std::string remarque; // empty: none
    } cas[] = {
        {"a.txt", "Anna", "12", "340", "Anna;12;340", ""},
        {"b.txt", "Bob", "89", "-250", "Bob;89;-250", ""},
        {"c.txt", "\x1B[2J\x1B[HChloe", "3", "1", "\\x1B[2J\\x1B[HChloe;3;1", ""},
        {"d.txt", std::string("Da\x00vid", 6), "3", "1", "Da\\x00vid;3;1", ""},
        {"e.txt", "Eve\rMax", "3", "1", "Eve\\x0DMax;3;1", ""},
        {"f.txt", "F\x9Dlo", "3", "1", "F\\x9Dlo;3;1", ""},
        {"g.txt", "=2+3", "3", "1", "\"'=2+3\";3;1", ""},
        {"h.txt", "+33 6", "3", "1", "\"'+33 6\";3;1", ""},
        {"i.txt", "-Ines", "3", "1", "\"'-Ines\";3;1", ""},
        {"j.txt", "@SOMME(A1)", "3", "1", "\"'@SOMME(A1)\";3;1", ""},
        {"k.txt", "Kim;\"K\"", "3", "1", "\"Kim;\"\"K\"\"\";3;1", ""},
        {"l.txt", "Lou", "89.4", "1", "Lou;89.4;1", "niveau « 89.4 », que le jeu lit comme 89"},
        {"m.txt", "Mila", "-5", "1", "Mila;\"'-5\";1", "niveau « -5 », que le jeu lit comme -5"},
        {"n.txt", "Noe", "32767", "1", "Noe;32767;1", "niveau « 32767 »"},
        {"o.txt", "Olga", "abc", "1", "Olga;abc;1", "niveau « abc », que le jeu lit comme 0"},
        {"p.txt", "Paul", "0", "1", "Paul;0;1", "niveau « 0 »"},
        {"q.txt", "Quentin", "007", "1", "Quentin;7;1", ""},
        {"r.txt", "Rose", "2", "99999999999", "Rose;2;99999999999",
         "score « 99999999999 », que le jeu lit comme 2147483647"},
        {"s.txt", "Sam", "2", "=1+1", "Sam;2;\"'=1+1\"", "score « =1+1 », que le jeu lit comme 0"},
    };
    for (const auto& c : cas) {
        EcritOctets(dossier.fichier(c.fichier), Fn_Fiche(c.nom, c.courant, c.score));
    }
    const Bilans bilans = Fn_Bilans(dossier.chemin(), kMaintenant);

    const auto lignes = Fn_Lignes(bilans.csv);
    ASSERT_EQ(lignes.size(), std::size(cas) + 1);
    EXPECT_EQ(lignes[0], kPremiereLigne);
    for (const auto& c : cas) {
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), c.ligne), lignes.end()) << c.fichier;
        if (!c.remarque.empty()) {
            EXPECT_TRUE(
                Fn_Contient(bilans.remarques, std::string(c.fichier) + " : " + c.nom.substr(0, 4)))
                << c.fichier;
            EXPECT_TRUE(Fn_Contient(bilans.remarques, c.remarque)) << c.remarque;
        }
    }
    // A control is never written as such, in the table or in the remarks.
    for (const auto& texte : bilans.remarques) {
        EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                                [](char ch) { return static_cast<unsigned char>(ch) < 32; }),
                  0)
            << texte;
    }
    EXPECT_EQ(std::count(bilans.csv.begin(), bilans.csv.end(), '\r'), 0);
    EXPECT_EQ(bilans.csv.find('\x1B'), std::string::npos);
    EXPECT_EQ(bilans.remarques.size(), 7u);
    EXPECT_FALSE(bilans.fichesLaissees);
}

// Two pupils that would read the same, a soft hyphen or a no-break space apart: each
// row says its file, the invisible sign written out.
TEST(Bilans, HomonymesDistingues) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("bob.txt"), Fn_Fiche("Bob", "3", "1"));
    EcritOctets(dossier.fichier("bob\xC2\xAD.txt"), Fn_Fiche("Bob\xAD", "4", "1"));
    EcritOctets(dossier.fichier("lea_m.txt"), Fn_Fiche("L\xE9"
                                                       "a M",
                                                       "5", "1"));
    EcritOctets(dossier.fichier("lea\xC2\xA0m.txt"), Fn_Fiche("L\xE9"
                                                              "a\xA0M",
                                                              "6", "1"));
    EcritOctets(dossier.fichier("zoe.txt"), Fn_Fiche("Zo\xE9", "7", "1"));
    auto lignes = Fn_Lignes(Fn_Bilans(dossier.chemin(), kMaintenant).csv);
    std::sort(lignes.begin() + 1, lignes.end());
    EXPECT_EQ(lignes, (std::vector<std::string>{kPremiereLigne, "Bob (bob.txt);3;1",
                                                "Bob\\xAD (bob\\xAD.txt);4;1",
                                                "L\xC3\xA9"
                                                "a M (lea_m.txt);5;1",
                                                "L\xC3\xA9"
                                                "a\xC2\xA0M (lea\xC2\xA0m.txt);6;1",
                                                "Zo\xC3\xA9;7;1"}));
}

// What cannot be read is named, with its reason, and counted as left out; a foreign
// file is not a record and is not named.
TEST(Bilans, IllisiblesNommes) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("lea.txt"), Fn_Fiche("Lea", "4", "90"));
    EcritOctets(dossier.fichier("secret.txt"), Fn_Fiche("Secret", "4", "90"));
    EcritOctets(dossier.fichier("gros.txt"),
                Fn_Fiche("Gros", "4", "90") + std::string(1 << 20, 'x'));
    // A name with control characters, which only POSIX names may hold.
    const bool nomsDeControle = kSeparateur == '/';
    if (nomsDeControle) {
        EcritOctets(dossier.fichier("\x1B]0;titre\x07.txt"), std::string(8000, 'A'));
    }
    EcritOctets(dossier.fichier("notes.txt"), "pas une fiche");
    // The file system's word for a record its owner made private (root reads it anyway).
    const auto lecture = [](const std::string& chemin) {
        if (chemin.ends_with("secret.txt")) {
            return Lecture{IssueLecture::Illisible, {}, "Permission non accordée"};
        }
        return Fn_LectureFichierCode(chemin);
    };
    const Bilans bilans = Fn_Bilans(dossier.chemin(), kMaintenant, kDelaiLectures, lecture);
    EXPECT_EQ(Fn_Lignes(bilans.csv), (std::vector<std::string>{kPremiereLigne, "Lea;4;90"}));
    EXPECT_TRUE(bilans.fichesLaissees);
    EXPECT_FALSE(bilans.lecturesEnCours);
    ASSERT_EQ(bilans.remarques.size(), nomsDeControle ? 3u : 2u);
    EXPECT_TRUE(Fn_Contient(bilans.remarques, "secret.txt : illisible (Permission non accordée)"));
    EXPECT_TRUE(Fn_Contient(bilans.remarques, "gros.txt : illisible (plus de 4096 octets"));
    EXPECT_EQ(Fn_Contient(bilans.remarques, "\\x1B]0;titre\\x07.txt : illisible"), nomsDeControle);
}

// One record of a share never comes back: the table of the others is made, and the
// record is named as awaited, once no read has ended for the limit.
TEST(Bilans, LectureBloqueeNommee) {
    DossierTemporaire dossier;
    for (const char* nom : {"lea", "lent", "theo"}) {
        EcritOctets(dossier.fichier(std::string(nom) + ".txt"), Fn_Fiche(nom, "2", "30"));
    }
    std::promise<void> liberation;
    std::shared_future<void> libre = liberation.get_future().share();
    const auto lecture = [libre](const std::string& chemin) {
        if (chemin.ends_with("lent.txt")) {
            libre.wait();
        }
        return Fn_LectureFiche(chemin);
    };
    const auto debut = std::chrono::steady_clock::now();
    const Bilans bilans =
        Fn_Bilans(dossier.chemin(), kMaintenant, std::chrono::milliseconds(300), lecture);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(3));
    EXPECT_EQ(Fn_Lignes(bilans.csv),
              (std::vector<std::string>{kPremiereLigne, "lea;2;30", "theo;2;30"}));
    EXPECT_TRUE(bilans.fichesLaissees);
    EXPECT_TRUE(bilans.lecturesEnCours);
    EXPECT_EQ(bilans.remarques,
              std::vector<std::string>{"lent.txt : toujours en attente de lecture après 1 s, "
                                       "laissée de côté"});
    liberation.set_value();
}

// The columns of the teacher's window, from the journals of a class of thirty: the
// last day played, the time and failed checks on the level in play, the week's
// levels, the state and the hints on the level in play, as the window shows them.
TEST(Bilans, ColonnesDuJournal) {
    DossierTemporaire dossier;
    EcritClasseDeTrente(dossier.chemin(), kMaintenant);
    // Hugo came back to his level, took two hints and left the board for a break.
    const auto ilYA = [](int minutes) {
        return Moment{kMaintenant.instant - std::chrono::minutes(minutes), kMaintenant.decalage};
    };
    const Journal hugo(dossier.chemin(), "hugo.txt");
    hugo.ecrit({ilYA(10), 16, GenreEvenement::Debut, 0, 420});
    hugo.ecrit({ilYA(9), 16, GenreEvenement::Indice, 0, 480});
    hugo.ecrit({ilYA(8), 16, GenreEvenement::Indice, 0, 540});
    hugo.ecrit({ilYA(3), 16, GenreEvenement::Pause, 0, 840});
    const Bilans bilans = Fn_Bilans(dossier.chemin(), kMaintenant);
    EXPECT_TRUE(bilans.remarques.empty());
    const auto lignes = Fn_Lignes(bilans.csv, false);
    ASSERT_EQ(lignes.size(), 31u);
    for (const char* attendue : {
             "Alice;37;6420;2026-03-11;14;6;2;bloqué;0",
             "Arthur;45;9800;2026-03-12;27;2;3;bloqué;0",
             "Éloïse;41;8010;2026-03-12;8;0;6;en jeu;0",
             "Inès;89;31990;2026-03-08;;;3;;",
             "Jules;8;420;2026-02-19;1;0;0;inactif;0",
             "Léa;48;10640;2026-03-12;19;4;5;;0",
             "Léo;1;0;;0;0;0;inactif;0",
             "Hugo;16;1530;2026-03-12;14;1;4;en pause;2",
         }) {
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), attendue), lignes.end()) << attendue;
    }
    // In the roster's order, accents with their letter.
    const auto rang = [&lignes](const std::string& nom) {
        return std::find_if(lignes.begin(), lignes.end(),
                            [&nom](const std::string& l) { return l.starts_with(nom + ";"); }) -
               lignes.begin();
    };
    EXPECT_LT(rang("Éloïse"), rang("Emma"));
    EXPECT_LT(rang("Léo"), rang("Lina"));
    EXPECT_LT(rang("Lina"), rang("Louis"));
}

} // namespace
