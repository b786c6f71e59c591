// The class of a reports folder, without a window: the folder made ready, what
// becomes of a name typed, the entries and whose they are, where a chosen pupil goes,
// and a pupil deleted.
#include "classe.hpp"

#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "fiche_joueur.hpp"
#include "texte_balise.hpp"
#include "journal.hpp"
#include "reglages_classe.hpp"

#include "fichiers_temporaires.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <set>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using std::chrono::hours;

const auto kMaintenant = std::chrono::system_clock::now();
const std::string kLea = "L\xE9"
                         "a";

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
    return nom + std::string(30 - nom.size(), ' ') + fichier;
}

// The roster's entries of the folder as they are now.
std::vector<std::string> Fn_Entrees(const Classe& classe, const std::string& bilans) {
    std::vector<std::string> entrees;
    for (const auto& entree : classe.entrees(Fn_LitFiches(bilans))) {
        entrees.push_back(entree.entree);
    }
    return entrees;
}

// A program folder whose reports folder exists, as a prepared class leaves it.
class ClasseDuDossier : public ::testing::Test {
protected:
    ClasseDuDossier() { fs::create_directory(bilans); }

    DossierTemporaire programme;
    const std::string bilans = programme.chemin() + "bilans/";
    const Classe classe{bilans};
};

TEST(Classe, IssuesDUnAjout) {
    const std::string x29(29, 'x');
    const struct {
        const char* cas;
        std::optional<std::string> saisie;
        // What stands in the reports folder beforehand: a file, or a folder when the
        // name ends with '/'; no reports folder at all for "-".
        const char* deja;
        IssueAjout issue;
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
        {"trait d'union conditionnel", "Bob\xAD", nullptr, IssueAjout::SigneInvisible},
        {"trait d'union conditionnel au milieu", "B\xADob", nullptr, IssueAjout::SigneInvisible},
        {"insecable au milieu, nom pris",
         "L\xE9"
         "a\xA0Martin",
         "lea_martin.txt", IssueAjout::Pris},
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
        const std::string deja = c.deja == nullptr ? "" : c.deja;
        if (deja != "-") {
            fs::create_directory(bilans);
        }
        if (!deja.empty() && deja.back() == '/') {
            fs::create_directory(bilans + deja);
        } else if (!deja.empty() && deja != "-") {
            EcritOctets(bilans + deja, "d\xE9j\xE0 l\xE0");
        }
        const auto avant = Fn_Noms(bilans);

        const auto ajout = Classe(bilans).ajoute(c.saisie);

        EXPECT_EQ(ajout.issue, c.issue);
        if (c.issue == IssueAjout::Ajoute) {
            EXPECT_EQ(ajout.chemin, bilans + c.fichier);
            EXPECT_EQ(ajout.entree, Fn_Entree(c.nom, c.fichier));
            EXPECT_EQ(Fn_LitFichierCode(ajout.chemin),
                      "[nom]" + c.nom + "\r\n[score]0\r\n[courant]1\r\n");
            continue;
        }
        EXPECT_EQ(ajout.entree, "");
        EXPECT_EQ(Fn_Noms(bilans), avant);
        if (c.issue == IssueAjout::Pris && deja.back() != '/') {
            EXPECT_EQ(LitOctets(bilans + deja), "d\xE9j\xE0 l\xE0");
        }
        if (c.issue == IssueAjout::EcritureImpossible) {
            EXPECT_EQ(ajout.chemin, bilans + c.fichier);
            EXPECT_NE(ajout.raison, "");
            EXPECT_FALSE(fs::exists(bilans));
        }
    }
}

// A name added is listed in its place; the same name typed again is taken.
TEST_F(ClasseDuDossier, AjoutsListesDansLOrdreDeLaListe) {
    for (const char* nom : {"Zoe", "bob", "\xC9lise", "Anna"}) {
        EXPECT_EQ(classe.ajoute(std::string(nom)).issue, IssueAjout::Ajoute) << nom;
    }
    EXPECT_EQ(classe.ajoute(std::string("ANNA")).issue, IssueAjout::Pris);
    const std::vector<std::string> attendues = {
        Fn_Entree("Anna", "anna.txt"), Fn_Entree("bob", "bob.txt"),
        Fn_Entree("\xC9lise", "elise.txt"), Fn_Entree("Zoe", "zoe.txt")};
    EXPECT_EQ(Fn_Entrees(classe, bilans), attendues);
    for (std::size_t i = 0; i + 1 < attendues.size(); ++i) {
        EXPECT_TRUE(Classe::precede(attendues[i], attendues[i + 1])) << i;
        EXPECT_FALSE(Classe::precede(attendues[i + 1], attendues[i])) << i;
    }
}

TEST(Classe, PrepareCreeLeDossierManquantNiveauParNiveau) {
    DossierTemporaire programme;
    const std::string bilans = programme.chemin() + "Jeux/Logique/bilans/";
    EXPECT_TRUE(Classe(bilans).prepare(kMaintenant).reussi);
    EXPECT_TRUE(fs::is_directory(bilans));
    EXPECT_TRUE(Fn_Entrees(Classe(bilans), bilans).empty());
}

TEST(Classe, PrepareDitPourquoiLeDossierNePeutEtreCree) {
    DossierTemporaire programme;
    const std::string bilans = programme.chemin() + "bilans/";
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
    EcritOctets(bilans + "lea.txt.Ab12Cd34Ef56.part", "x");
    EXPECT_TRUE(classe.prepare(kMaintenant).reussi);
    EXPECT_EQ(Fn_Noms(bilans), (std::set<std::string>{"lea.txt", "lea.txt.Ab12Cd34Ef56.part"}));
    EXPECT_TRUE(classe.prepare(kMaintenant + hours(25)).reussi);
    EXPECT_EQ(Fn_Noms(bilans), std::set<std::string>{"lea.txt"});
}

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
        const auto depart = classe.depart(Fn_Entree("Nom", c.fichier));
        EXPECT_EQ(depart.destination, c.destination) << c.fichier;
        EXPECT_EQ(depart.fichier, c.fichier);
    }
}

TEST_F(ClasseDuDossier, EffaceLaFicheDuNomDemande) {
    ASSERT_EQ(classe.ajoute(kLea).issue, IssueAjout::Ajoute);
    const auto theo = classe.ajoute(std::string("Th\xE9o"));
    // The question names what the record holds, not what the list shows.
    const std::string lea = Fn_Entree("Lea du roster", "lea.txt");
    const auto question = classe.questionEffacement(lea);
    EXPECT_EQ(question.issue, IssueQuestion::Demander);
    EXPECT_EQ(question.nom, kLea);

    EXPECT_TRUE(classe.efface(question, lea));
    EXPECT_EQ(Fn_Noms(bilans), std::set<std::string>{"theo.txt"});
    // Deleted meanwhile by a classmate's roster: nothing to ask, the list catches up.
    EXPECT_EQ(classe.questionEffacement(lea).issue, IssueQuestion::Absente);
    EXPECT_TRUE(classe.efface(classe.questionEffacement(lea), lea));
    EXPECT_EQ(Fn_Noms(bilans), std::set<std::string>{"theo.txt"});
}

// The class's setting, as the teacher's tool writes it, keeps F8 for the teacher; the
// design's rule (anyone deletes) holds without it.
TEST_F(ClasseDuDossier, EffacementReserveParLeReglageDeLaClasse) {
    EXPECT_FALSE(classe.effacementReserve());
    for (const auto& [valeur, reserve] : {std::pair{"enseignant", true}, {"eleves", false}}) {
        ASSERT_EQ(Fn_EcritReglageClasse(bilans, kReglageEffacement, valeur), "");
        EXPECT_EQ(classe.effacementReserve(), reserve) << valeur;
    }
    // Another setting of the class leaves deleting as it is.
    ASSERT_EQ(Fn_EcritReglageClasse(bilans, kReglageIndices, "non"), "");
    EXPECT_FALSE(classe.effacementReserve());
}

// While the question is open, a classmate puts a link to the teacher's folder, or a
// folder of their own, where the reports folder was: the answer deletes nothing
// outside the folder that was asked about.
TEST_F(ClasseDuDossier, EffacementResteDansLeDossierDeLaQuestion) {
    for (const bool lien : {true, false}) {
        SCOPED_TRACE(lien ? "lien" : "dossier");
        DossierTemporaire maison;
        fs::create_directories(bilans);
        ASSERT_EQ(classe.ajoute(kLea).issue, IssueAjout::Ajoute);
        EcritOctets(bilans + "lea.txt.journal", "2026-03-12T13:00:00+01:00;1;debut;0;0\n");
        EcritOctets(maison.fichier("lea.txt"), "notes");
        EcritOctets(maison.fichier("lea.txt.journal"), "notes");
        const std::string lea = Fn_Entree(kLea, "lea.txt");
        const auto question = classe.questionEffacement(lea);
        ASSERT_EQ(question.issue, IssueQuestion::Demander);

        fs::rename(bilans, programme.chemin() + "ancien");
        if (lien) {
            fs::create_directory_symlink(maison.chemin(), programme.chemin() + "bilans");
        } else {
            fs::create_directory(bilans);
            EcritOctets(bilans + "lea.txt", "autre");
        }
        EXPECT_FALSE(classe.efface(question, lea));
        EXPECT_EQ(LitOctets(maison.fichier("lea.txt")), "notes");
        EXPECT_EQ(LitOctets(maison.fichier("lea.txt.journal")), "notes");
        EXPECT_EQ(Fn_Noms(programme.chemin() + "ancien"),
                  (std::set<std::string>{"lea.txt", "lea.txt.journal"}));
        fs::remove_all(programme.chemin() + "bilans");
        fs::remove_all(programme.chemin() + "ancien");
    }
}

// The list's order whatever the files' order; a record that has lost its name is no
// pupil; one that cannot be read is listed by its file's stem, with the reason.
TEST(Classe, EntreesDansLOrdreDeLaListe) {
    const auto fiche = [](const std::string& nom, const std::string& fichier) {
        return FicheLue{fichier, Fn_TexteNouveauJoueur(nom)};
    };
    std::vector<FicheLue> fiches = {fiche("zoe", "zoe.txt"),
                                    fiche("\xC9lodie", "\xE9lodie.txt"),
                                    fiche("Anna", "anna.txt"),
                                    fiche("elodie", "elodie.txt"),
                                    fiche("\xE9mile", "emile.txt"),
                                    fiche("Bob", "bob.txt"),
                                    fiche("", "vide.txt"),
                                    fiche("anna", "anna2.txt"),
                                    {"dan.txt", "", "lien symbolique"}};
    const auto entrees = Classe("/nulle/part/").entrees(std::move(fiches));
    std::vector<std::string> noms;
    for (const auto& entree : entrees) {
        noms.push_back(entree.entree.substr(0, entree.entree.find(' ')));
        EXPECT_EQ(entree.etat, noms.back() == "dan" ? EtatEntree::Illisible : EtatEntree::Jouable);
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"Anna", "anna", "Bob", "dan", "elodie", "\xC9lodie",
                                              "\xE9mile", "zoe"}));
    EXPECT_EQ(entrees[3].precision, "lien symbolique");
    EXPECT_EQ(entrees[3].droits, (Droits{false, false}));
}

// Whose a record is. Where several accounts share a class's folder, a record is its
// account's: the pupil plays and deletes their own only; the teacher (the system's
// administrator, or the folder's owner) deletes any but plays none but their own, since a
// save would take the record from its pupil. One account for the whole class, a folder
// of one account, or a file system without owners: everyone may do all, as always.
TEST(Classe, DroitsSurUneFiche) {
    const struct {
        const char* cas;
        const char* compte;
        bool administrateur;
        const char* dossier; // the folder's owner
        bool partage;        // the folder is shared by a class's accounts
        const char* fiche;   // the record's owner
        Droits droits;
    } cas[] = {
        {"sa propre fiche", "1001", false, "0", true, "1001", {true, true}},
        {"celle d'un camarade", "1001", false, "0", true, "1002", {false, false}},
        {"le compte de la classe", "1003", false, "0", true, "1003", {true, true}},
        {"l'administrateur", "0", true, "0", true, "1002", {false, true}},
        {"le proprietaire du dossier", "1000", false, "1000", true, "1002", {false, true}},
        {"sa fiche, pour l'enseignant", "1000", false, "1000", true, "1000", {true, true}},
        {"dossier d'un seul compte", "1001", false, "1001", false, "1002", {true, true}},
        {"sans proprietaires", "1001", false, "", true, "", {true, true}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const Comptes comptes{{c.compte, c.administrateur}, {c.dossier, c.partage}};
        EXPECT_EQ(Classe::droits(comptes, c.fiche), c.droits);
    }
    // An administrator's account run elevated on Windows: its files are the
    // Administrators group's, its own records all the same, a pupil's still not.
    const Compte enseignant = "S-1-5-21-7-1000";
    const Compte administrateurs = "S-1-5-32-544";
    const Comptes enAdministrateur{{enseignant, true, administrateurs}, {administrateurs, true}};
    EXPECT_EQ(Classe::droits(enAdministrateur, administrateurs), (Droits{true, true}));
    EXPECT_EQ(Classe::droits(enAdministrateur, enseignant), (Droits{true, true}));
    EXPECT_EQ(Classe::droits(enAdministrateur, "S-1-5-21-7-1002"), (Droits{false, true}));
}

// A record that stands there but cannot be read opens no board: the roster is told,
// with the name the list shows; F8 asks no question; the file stays as it was. A record
// that is gone still opens the empty board of level 0, as the game always did.
TEST_F(ClasseDuDossier, FicheIllisibleNOuvreRienEtResteLa) {
    const std::string autre = programme.fichier("autre.txt");
    EcritOctets(autre, "une fiche d'ailleurs");
    const struct {
        const char* cas;
        std::function<void(const std::string&)> remplace;
        const char* raison;
    } cas[] = {
        {"lien", [&](const std::string& c) { fs::create_symlink(autre, c); }, "lien symbolique"},
        {"tube", [](const std::string& c) { ::mkfifo(c.c_str(), 0644); }, "pas un fichier"},
        {"dossier", [](const std::string& c) { fs::create_directory(c); }, "dossier"},
        {"trop grande", [](const std::string& c) { EcritOctets(c, std::string(8192, 'A')); },
         "octets"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const std::string chemin = bilans + "lea.txt";
        fs::remove_all(chemin);
        c.remplace(chemin);
        const auto avant = fs::symlink_status(chemin).type();
        const std::string entree = Fn_Entree(kLea, "lea.txt");

        const auto depart = classe.depart(entree);
        EXPECT_EQ(depart.destination, Destination::Illisible);
        EXPECT_EQ(depart.nom, kLea);
        EXPECT_NE(depart.precision.find(c.raison), std::string::npos) << depart.precision;
        const auto question = classe.questionEffacement(entree);
        EXPECT_EQ(question.issue, IssueQuestion::Illisible);
        EXPECT_EQ(question.nom, kLea);
        EXPECT_EQ(fs::symlink_status(chemin).type(), avant);
    }
    fs::remove_all(bilans + "lea.txt");
    EXPECT_EQ(classe.depart(Fn_Entree(kLea, "lea.txt")).destination, Destination::Plateau);
    EXPECT_EQ(LitOctets(autre), "une fiche d'ailleurs");
}

// A record whose read a share never answers is given up after kDelaiLecture: the roster
// is not held for good.
TEST(Classe, FicheQuiNeRepondPasNOuvreRien) {
    DossierTemporaire programme;
    std::promise<void> liberation;
    std::shared_future<void> libre = liberation.get_future().share();
    const Classe classe(programme.chemin(), [libre](const std::string& chemin) {
        libre.wait();
        return Fn_LectureFichierCode(chemin);
    });
    const auto debut = std::chrono::steady_clock::now();
    const auto depart = classe.depart(Fn_Entree(kLea, "lea.txt"));
    const auto duree = std::chrono::steady_clock::now() - debut;
    liberation.set_value();
    EXPECT_EQ(depart.destination, Destination::Illisible);
    EXPECT_GE(duree, Classe::kDelaiLecture);
    EXPECT_LT(duree, Classe::kDelaiLecture + std::chrono::seconds(2));
}

// ---------------------------------------------------------------- real accounts

// Accounts and a class group of the system, made for one test and removed after it
// (root only): the owners of the records are then real accounts with their names.
class ComptesDEssai {
public:
    explicit ComptesDEssai(const std::vector<std::string>& noms)
        : m_groupe("zcl" + std::to_string(::getpid() % 100000)) {
        Commande("/usr/sbin/groupadd " + m_groupe);
        for (const auto& nom : noms) {
            const std::string compte = m_groupe + nom;
            if (Commande("/usr/sbin/useradd -M -N -g " + m_groupe + " -s /usr/sbin/nologin " +
                         compte)) {
                m_comptes.push_back(compte);
            }
        }
    }
    ~ComptesDEssai() {
        for (const auto& compte : m_comptes) {
            Commande("/usr/sbin/userdel " + compte);
        }
        Commande("/usr/sbin/groupdel " + m_groupe);
    }
    ComptesDEssai(const ComptesDEssai&) = delete;
    ComptesDEssai& operator=(const ComptesDEssai&) = delete;

    bool prets(std::size_t n) const {
        return m_comptes.size() == n && ::getgrnam(m_groupe.c_str());
    }
    std::string nom(std::size_t i) const { return m_comptes[i]; }
    uid_t uid(std::size_t i) const { return ::getpwnam(m_comptes[i].c_str())->pw_uid; }
    gid_t gid() const { return ::getgrnam(m_groupe.c_str())->gr_gid; }

    // What `action` gives, run in a process of account i (a pupil at their machine).
    std::string enTantQue(std::size_t i, const std::function<std::string()>& action) const {
        int tube[2];
        if (::pipe(tube) != 0) {
            return "pipe";
        }
        const uid_t compte = uid(i);
        const gid_t groupe = gid();
        const pid_t fils = ::fork();
        if (fils == 0) {
            ::close(tube[0]);
            std::string sortie = "setuid";
            if (::setgroups(0, nullptr) == 0 && ::setgid(groupe) == 0 && ::setuid(compte) == 0) {
                ::umask(022);
                sortie = action();
            }
            [[maybe_unused]] const auto ecrits = ::write(tube[1], sortie.data(), sortie.size());
            ::_exit(0);
        }
        ::close(tube[1]);
        std::string sortie;
        char tampon[512];
        for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) {
            sortie.append(tampon, static_cast<std::size_t>(n));
        }
        ::close(tube[0]);
        int etat = 0;
        ::waitpid(fils, &etat, 0);
        return sortie;
    }

private:
    static bool Commande(const std::string& ligne) {
        return std::system((ligne + " >/dev/null 2>&1").c_str()) == 0;
    }

    std::string m_groupe;
    std::vector<std::string> m_comptes;
};

// What the roster shows, one entry a line: the name, the state, may play, may delete,
// and the owner named.
std::string Fn_Vue(const Classe& classe, const std::string& bilans) {
    std::string vue;
    for (const auto& e : classe.entrees(Fn_LitFiches(bilans))) {
        const char* etat = e.etat == EtatEntree::Jouable ? "a soi" : "a un autre";
        vue += Fn_NomDeEntree(e.entree) + " " + etat + (e.droits.jouer ? " J" : " -") +
               (e.droits.effacer ? "E" : "-") + (e.precision.empty() ? "" : " " + e.precision) +
               "\n";
    }
    return vue;
}

// Two pupils with an account each and a class account at one machine, in a class folder
// (set-gid, the class's group): each adds names as a pupil does, then sees the list.
TEST(Classe, ChaqueFicheASonCompte) {
    if (::geteuid() != 0 || ::access("/usr/sbin/useradd", X_OK) != 0) {
        GTEST_SKIP() << "real accounts need root and useradd";
    }
    ComptesDEssai comptes({"lea", "tom", "cl", "ens"});
    ASSERT_TRUE(comptes.prets(4)) << "useradd or groupadd failed";
    const std::string lea = comptes.nom(0), tom = comptes.nom(1), cl = comptes.nom(2);
    DossierTemporaire programme;
    fs::permissions(programme.chemin(), fs::perms::others_exec, fs::perm_options::add);
    const std::string bilans = programme.chemin() + "bilans/";
    fs::create_directory(bilans);
    ASSERT_EQ(::chown(bilans.c_str(), 0, comptes.gid()), 0);
    ASSERT_EQ(::chmod(bilans.c_str(), 02775), 0);

    const auto ajoute = [&](std::size_t compte, std::vector<std::string> noms) {
        return comptes.enTantQue(compte, [&] {
            std::string issues;
            for (const auto& nom : noms) {
                issues += Classe(bilans).ajoute(nom).issue == IssueAjout::Ajoute ? "+" : "x";
            }
            return issues;
        });
    };
    ASSERT_EQ(ajoute(0, {"Lea"}), "+");
    ASSERT_EQ(ajoute(1, {"Tom"}), "+");
    ASSERT_EQ(ajoute(2, {"Zoe", "Noe"}), "++");

    const std::string vueLea = "Lea a soi JE\nNoe a un autre -- " + cl + "\nTom a un autre -- " +
                               tom + "\nZoe a un autre -- " + cl + "\n";
    EXPECT_EQ(comptes.enTantQue(0, [&] { return Fn_Vue(Classe(bilans), bilans); }), vueLea);
    // The class account, shared by several pupils, plays all it made.
    EXPECT_EQ(comptes.enTantQue(2, [&] { return Fn_Vue(Classe(bilans), bilans); }),
              "Lea a un autre -- " + lea + "\nNoe a soi JE\nTom a un autre -- " + tom +
                  "\nZoe a soi JE\n");
    // A classmate's record opens nothing and is not deleted.
    EXPECT_EQ(comptes.enTantQue(0,
                                [&] {
                                    const Classe classe(bilans);
                                    const std::string t = Fn_Entree("Tom", "tom.txt");
                                    return std::to_string(int(classe.depart(t).destination)) +
                                           std::to_string(int(classe.questionEffacement(t).issue));
                                }),
              std::to_string(int(Destination::AUnAutreCompte)) +
                  std::to_string(int(IssueQuestion::AUnAutreCompte)));
    // The teacher, as the folder's owner, may delete any, and plays none.
    ASSERT_EQ(::chown(bilans.c_str(), comptes.uid(3), comptes.gid()), 0);
    ASSERT_EQ(::chmod(bilans.c_str(), 02775), 0);
    EXPECT_EQ(comptes.enTantQue(
                  3,
                  [&] {
                      return std::to_string(int(
                          Classe(bilans).questionEffacement(Fn_Entree("Tom", "tom.txt")).issue));
                  }),
              std::to_string(int(IssueQuestion::Demander)));
    // A folder that is no class's (no set-gid): everyone's, as it always was.
    ASSERT_EQ(::chmod(bilans.c_str(), 0777), 0);
    EXPECT_EQ(comptes.enTantQue(0, [&] { return Fn_Vue(Classe(bilans), bilans); }),
              "Lea a soi JE\nNoe a soi JE\nTom a soi JE\nZoe a soi JE\n");
    // Root, the system's administrator, as the teacher: the same. Its reads come after
    // every fork: a child forked while the game's reading threads end could inherit a
    // lock that one of them held (AddressSanitizer's allocator's) and wait for ever.
    ASSERT_EQ(::chmod(bilans.c_str(), 02775), 0);
    EXPECT_EQ(Fn_Vue(Classe(bilans), bilans), "Lea a un autre -E " + lea + "\nNoe a un autre -E " +
                                                  cl + "\nTom a un autre -E " + tom +
                                                  "\nZoe a un autre -E " + cl + "\n");
    EXPECT_EQ(Classe(bilans).questionEffacement(Fn_Entree("Tom", "tom.txt")).issue,
              IssueQuestion::Demander);
}

// The class folder with the sticky bit as well (3775): each pupil's account saves,
// writes its journal, cleans its interrupted saves and deletes its own records; a
// classmate's shell can no longer remove or replace another's record; the teacher,
// owner of the folder, still deletes any pupil.
TEST(Classe, DossierCollantDeLaClasse) {
    if (::geteuid() != 0 || ::access("/usr/sbin/useradd", X_OK) != 0) {
        GTEST_SKIP() << "real accounts need root and useradd";
    }
    ComptesDEssai comptes({"lea", "tom", "ens"});
    ASSERT_TRUE(comptes.prets(3)) << "useradd or groupadd failed";
    DossierTemporaire programme;
    fs::permissions(programme.chemin(), fs::perms::others_exec, fs::perm_options::add);
    const std::string bilans = programme.chemin() + "bilans/";
    fs::create_directory(bilans);
    ASSERT_EQ(::chown(bilans.c_str(), comptes.uid(2), comptes.gid()), 0);
    ASSERT_EQ(::chmod(bilans.c_str(), 03775), 0);
    const std::string lea = Fn_Entree("Lea", "lea.txt"), tom = Fn_Entree("Tom", "tom.txt");

    // Léa adds herself, saves twice, writes her journal, and her interrupted save of
    // two days ago goes at the next start.
    EXPECT_EQ(comptes.enTantQue(
                  0,
                  [&] {
                      const Classe classe(bilans);
                      std::string issues;
                      issues +=
                          classe.ajoute(std::string("Lea")).issue == IssueAjout::Ajoute ? "+" : "x";
                      for (int niveau : {2, 3}) {
                          issues += EcritFichierCode(bilans + "lea.txt",
                                                     Fn_TexteSauvegarde("Lea", niveau, 10))
                                            .reussi
                                        ? "s"
                                        : "x";
                      }
                      Journal(bilans, "lea.txt")
                          .ecrit({{kMaintenant, hours(1)}, 3, GenreEvenement::Debut, 0, 0});
                      EcritOctets(bilans + "lea.txt.AbCdEf123456.part", "x");
                      classe.prepare(kMaintenant + hours(48));
                      return issues;
                  }),
              "+ss");
    EXPECT_EQ(Fn_Noms(bilans), (std::set<std::string>{"lea.txt", "lea.txt.journal"}));
    EXPECT_EQ(Fn_LitCle(kCleCourant, Fn_LitFichierCode(bilans + "lea.txt")), "3");

    // Tom, from a shell, can neither remove nor replace Léa's record.
    EXPECT_EQ(comptes.enTantQue(1,
                                [&] {
                                    std::string issues;
                                    issues += ::unlink((bilans + "lea.txt").c_str()) == 0
                                                  ? "retiree"
                                                  : "refusee";
                                    EcritOctets(bilans + "faux", "x");
                                    issues += ::rename((bilans + "faux").c_str(),
                                                       (bilans + "lea.txt").c_str()) == 0
                                                  ? " remplacee"
                                                  : " refusee";
                                    issues += Classe(bilans).ajoute(std::string("Tom")).issue ==
                                                      IssueAjout::Ajoute
                                                  ? " +"
                                                  : " x";
                                    return issues;
                                }),
              "refusee refusee +");
    EXPECT_EQ(Fn_LitCle(kCleCourant, Fn_LitFichierCode(bilans + "lea.txt")), "3");

    // Léa deletes her own record and journal (F8); the teacher deletes Tom's.
    const auto efface = [&](std::size_t compte, const std::string& entree) {
        return comptes.enTantQue(compte, [&] {
            const Classe classe(bilans);
            const auto question = classe.questionEffacement(entree);
            return std::to_string(int(question.issue)) +
                   (classe.efface(question, entree) ? "e" : "-");
        });
    };
    const std::string efface0 = std::to_string(int(IssueQuestion::Demander)) + "e";
    EXPECT_EQ(efface(0, lea), efface0);
    EXPECT_EQ(efface(2, tom), efface0);
    EXPECT_EQ(Fn_Noms(bilans), (std::set<std::string>{"faux"}));
}

} // namespace
