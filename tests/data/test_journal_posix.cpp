// A pupil's journal: its moments and lines read back as written, garbage skipped,
// its bound kept, and a journal's name that holds something hostile never written
// through: the event goes to the journal aside, and what stood there is untouched.
#include "journal.hpp"

#include "fichiers.hpp"
#include "systeme_fichiers.hpp"

#include "fichiers_temporaires.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr sys_seconds kMidi{seconds(1773316800)}; // 2026-03-12T12:00:00Z

Evenement Fn_Evenement(int niveau, GenreEvenement genre, std::int64_t secondes, int fausses = 0) {
    return {{kMidi + seconds(secondes), hours(1)}, niveau, genre, fausses, secondes};
}

TEST(Journal, MomentsEcritsEtRelus) {
    const struct {
        Moment moment;
        const char* texte;
        year_month_day jour;
    } cas[] = {
        {{kMidi, hours(1)}, "2026-03-12T13:00:00+01:00", 2026y / 3 / 12},
        // Half past midnight in Paris is still the day before everywhere west.
        {{kMidi + hours(11) + minutes(30), hours(1)}, "2026-03-13T00:30:00+01:00", 2026y / 3 / 13},
        {{kMidi, -hours(4) - minutes(30)}, "2026-03-12T07:30:00-04:30", 2026y / 3 / 12},
        {{kMidi - hours(12), hours(14)}, "2026-03-12T14:00:00+14:00", 2026y / 3 / 12},
    };
    // The clock's own ends still read.
    EXPECT_TRUE(Fn_LitMoment("1677-09-22T00:00:00+00:00"));
    EXPECT_TRUE(Fn_LitMoment("2262-04-11T00:00:00+00:00"));
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_TexteMoment(c.moment), c.texte);
        EXPECT_EQ(Fn_LitMoment(c.texte), c.moment) << c.texte;
        EXPECT_EQ(Fn_JourLocal(c.moment), c.jour) << c.texte;
    }
    for (const char* faux :
         {"", "2026-02-30T10:00:00+01:00", "2026-03-12T24:00:00+01:00", "2026-03-12T10:00:00+19:00",
          "2026-03-12 10:00:00+01:00", "2026-03-12T10:00:00Z", "2026-03-12T10:00:00+01:00 ",
          "2026-03-1xT10:00:00+01:00",
          // Years the clock cannot hold: refused, never wrapped round.
          "1600-01-01T00:00:00+00:00", "1677-09-21T00:00:00+00:00", "2262-04-12T00:00:00+00:00",
          "9999-12-31T23:59:59-18:00", "0000-01-01T00:00:00+00:00"}) {
        EXPECT_FALSE(Fn_LitMoment(faux)) << faux;
    }
}

TEST(Journal, LignesRelues) {
    const Evenement echec = Fn_Evenement(12, GenreEvenement::Echec, 340, 2);
    EXPECT_EQ(Fn_LigneJournal(echec), "2026-03-12T13:05:40+01:00;12;echec;2;340\n");
    // Lines of another form are skipped, a CR LF line end read as LF.
    const std::string texte = "2026-03-12T13:05:40+01:00;12;echec;2;340\r\n"
                              "2026-03-12T13:05:40+01:00;12;gagne;0;340\n"
                              "2026-03-12T13:05:40+01:00;12;echec;2\n"
                              "2026-03-12T13:05:40+01:00;12;echec;2;-5\n"
                              "2026-03-12T13:05:40+01:00;1e3;debut;0;5\n"
                              "2026-03-12T13:05:40+01:00;12;echec;2;340;7\n"
                              "\x01\x02 des octets quelconques\n\n"
                              "2026-03-12T13:05:40+01:00;12;echec;2;340";
    EXPECT_EQ(Fn_EvenementsDuTexte(texte), (std::vector<Evenement>{echec, echec}));
}

TEST(Journal, SecondesDejaPasseesSurUnNiveau) {
    const std::vector<Evenement> evenements{
        Fn_Evenement(3, GenreEvenement::Debut, 0),
        Fn_Evenement(3, GenreEvenement::Echec, 95, 1),
        Fn_Evenement(3, GenreEvenement::Sortie, 135),
        Fn_Evenement(4, GenreEvenement::Debut, 0),
        Fn_Evenement(4, GenreEvenement::Reussite, 60),
    };
    EXPECT_EQ(Fn_SecondesSurNiveau(evenements, 3), 135);
    // Passed: a level played again after a restored backup starts from nothing.
    EXPECT_EQ(Fn_SecondesSurNiveau(evenements, 4), 0);
    EXPECT_EQ(Fn_SecondesSurNiveau(evenements, 5), 0);
    // A forged count of seconds is bounded: it would follow the pupil for good.
    EXPECT_EQ(Fn_SecondesSurNiveau({Fn_Evenement(6, GenreEvenement::Sortie, 3'000'000'000)}, 6),
              kSecondesNiveauMax);
}

class JournalSurDisque : public ::testing::Test {
protected:
    JournalSurDisque() { EcritOctets(secret, kSecret); }

    std::string principal() const { return bilans.fichier("lea.txt.journal"); }
    std::string aCote() const { return bilans.fichier("lea.txt.bis.journal"); }

    static constexpr const char* kSecret = "ce que Léa garde pour elle\n";
    DossierTemporaire bilans;
    DossierTemporaire maison;
    const std::string secret = maison.fichier("secret");
    const Journal journal{bilans.chemin(), "lea.txt"};
};

// The journal is made for every account of the class to read, whatever the umask.
TEST_F(JournalSurDisque, EcritUneLigneParEvenement) {
    const auto masque = ::umask(077);
    journal.ecrit(Fn_Evenement(1, GenreEvenement::Debut, 0));
    ::umask(masque);
    journal.ecrit(Fn_Evenement(1, GenreEvenement::Reussite, 42));
    EXPECT_EQ(LitOctets(principal()), "2026-03-12T13:00:00+01:00;1;debut;0;0\n"
                                      "2026-03-12T13:00:42+01:00;1;reussite;0;42\n");
    struct stat etat {};
    ASSERT_EQ(::stat(principal().c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0644u);
    EXPECT_FALSE(fs::exists(aCote()));

    // A line cut short by a full disk does not swallow the next one.
    EcritOctets(principal(), LitOctets(principal()) + "2026-03-12T13:0");
    journal.ecrit(Fn_Evenement(2, GenreEvenement::Debut, 0));
    EXPECT_EQ(journal.evenements().size(), 3u);

    journal.efface(DossierOuvert(bilans.chemin()));
    EXPECT_FALSE(fs::exists(principal()));
}

// Past its bound the journal keeps its last events, and never grows past it.
TEST_F(JournalSurDisque, GardeLesDerniersEvenements) {
    std::vector<Evenement> ecrits;
    for (int i = 0; ecrits.size() < 2 * kBorneJournal / 40; ++i) {
        ecrits.push_back(Fn_Evenement(1 + i % 88, GenreEvenement::Echec, i, 1 + i % 11));
        journal.ecrit(ecrits.back());
        ASSERT_LE(fs::file_size(principal()), kBorneJournal) << i;
    }
    const auto gardes = journal.evenements();
    ASSERT_GT(gardes.size(), kBorneJournal / 2 / 45);
    EXPECT_TRUE(std::equal(gardes.rbegin(), gardes.rend(), ecrits.rbegin()));
    EXPECT_FALSE(fs::exists(aCote()));
}

// Two computers writing the same pupil's journal at once: every line whole.
TEST_F(JournalSurDisque, DeuxEcrivainsALaFois) {
    constexpr int kLignes = 300;
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    const int niveau = enfant == 0 ? 1 : 2;
    for (int i = 0; i < kLignes; ++i) {
        journal.ecrit(Fn_Evenement(niveau, GenreEvenement::Echec, i, 1));
    }
    if (enfant == 0) {
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_EQ(Fn_EvenementsDuTexte(LitOctets(principal())).size(), 2u * kLignes);
}

// What a classmate may leave at the journal's name. The event goes aside, the
// thing itself stays as it was, and the pupil's file outside the folder too.
TEST_F(JournalSurDisque, NomHostileJamaisEcrit) {
    const struct {
        const char* nom;
        std::function<void(const std::string&, const std::string& secret)> pose;
        bool racine = false; // needs root to be made
    } cas[] = {
        {"lien vers un fichier de l'élève",
         [](const std::string& n, const std::string& s) { fs::create_symlink(s, n); }},
        {"lien cassé",
         [](const std::string& n, const std::string& s) { fs::create_symlink(s + ".absent", n); }},
        {"lien physique vers un fichier de l'élève",
         [](const std::string& n, const std::string& s) { fs::create_hard_link(s, n); }},
        {"tube nommé", [](const std::string& n, const std::string&) { ::mkfifo(n.c_str(), 0666); }},
        {"dossier", [](const std::string& n, const std::string&) { fs::create_directory(n); }},
        {"fichier énorme",
         [](const std::string& n, const std::string&) {
             EcritOctets(n, std::string(kGenreJournal.tailleMax + 1, 'x'));
         }},
        {"fichier d'un autre compte, que tous écrivent",
         [](const std::string& n, const std::string&) {
             EcritOctets(n, "");
             ::chmod(n.c_str(), 0666);
             ASSERT_EQ(::chown(n.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.racine && ::geteuid() != 0) {
            continue;
        }
        fs::remove_all(principal());
        fs::remove(aCote());
        c.pose(principal(), secret);
        const auto type = fs::symlink_status(principal()).type();
        const auto taille = type == fs::file_type::regular ? fs::file_size(principal()) : 0;

        journal.ecrit(Fn_Evenement(1, GenreEvenement::Debut, 0));
        journal.ecrit(Fn_Evenement(1, GenreEvenement::Reussite, 30));

        EXPECT_EQ(LitOctets(secret), kSecret);
        EXPECT_EQ(fs::symlink_status(principal()).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(principal()), taille);
        }
        EXPECT_EQ(journal.evenements(),
                  (std::vector<Evenement>{Fn_Evenement(1, GenreEvenement::Debut, 0),
                                          Fn_Evenement(1, GenreEvenement::Reussite, 30)}));
        // Deleting the pupil takes their journal, and only what is theirs.
        journal.efface(DossierOuvert(bilans.chemin()));
        EXPECT_FALSE(fs::exists(aCote()));
        EXPECT_EQ(LitOctets(secret), kSecret);
    }
}

// The game takes its seconds only from the journal names its own account wrote: a
// classmate's file under the name aside never steers them.
TEST_F(JournalSurDisque, SecondesSeulementDeSesPropresNoms) {
    journal.ecrit(Fn_Evenement(3, GenreEvenement::Sortie, 135));
    EcritOctets(aCote(), "2026-03-12T13:30:00+01:00;3;sortie;0;80000\n");
    EXPECT_EQ(Fn_SecondesSurNiveau(journal.evenements(), 3), 80000);
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a file of another account is made by root";
    }
    ASSERT_EQ(::chown(aCote().c_str(), 4242, 4242), 0);
    EXPECT_EQ(Fn_SecondesSurNiveau(journal.evenements(), 3), 135);
    // The teacher's views still see both names, with their owners.
    const auto noms = journal.noms();
    ASSERT_EQ(noms.size(), 2u);
    EXPECT_EQ(noms[1].nom, "lea.txt.bis.journal");
    EXPECT_EQ(noms[1].proprietaire, "4242");
}

} // namespace
