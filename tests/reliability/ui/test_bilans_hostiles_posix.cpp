// Hostile content in the reports folder, met through the real roster and results
// windows: for every case the game neither stops nor hangs, the valid players stay
// listed and playable (the real board opens on their level), and no file of the
// folder changes on disk.
#include "chemins.hpp"
#include "choix_eleve.hpp"
#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "doubles_fenetres.hpp"
#include "fiche_joueur.hpp"
#include "roster_de_test.hpp"
#include "texte_qt.hpp"

#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A record's bytes as the game writes them.
std::string Fn_Stocke(const QString& clair) {
    return Fn_Crypte(Cp(clair.toStdString()), Fn_CleDonnees()) + "\r\n";
}

std::string Fn_Minuscules(std::string texte) {
    for (char& c : texte) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return texte;
}

std::string Fn_Fiche(const QString& nom, const QString& courant, const QString& score) {
    return Fn_Stocke("[nom]" + nom + "\r\n[courant]" + courant + "\r\n[score]" + score);
}

constexpr std::size_t k50Mo = 50u << 20;

struct Cas {
    const char* nom;
    std::function<void(const std::string& bilans)> pose;
    QString joueurListe; // the roster name the case's file gives, empty for none
    int niveau = -1;     // the level its board opens at
    // A file that stands as a record but cannot be read: listed greyed by its name
    // without ".txt", so that the pupil and the teacher see it; nothing opens it.
    QString illisible = {};
};

const QString kNomDe60 =
    QStringLiteral("Alexandrine-Marie-Joséphine de la Tour d'Auvergne à Vaucluse");

const std::vector<Cas>& Fn_Cas() {
    static const std::vector<Cas> cas = {
        {"fichier vide", [](const std::string& b) { EcritOctets(b + "vide.txt", ""); }, {}, -1},
        {"seulement CR LF",
         [](const std::string& b) { EcritOctets(b + "crlf.txt", "\r\n"); },
         {},
         -1},
        {"texte non hexadécimal",
         [](const std::string& b) {
             EcritOctets(b + "texte.txt", "Bonjour, ceci n'est pas une fiche.\r\n[nom]Lou\r\n");
         },
         {},
         -1},
        {"hexadécimal en minuscules",
         [](const std::string& b) {
             EcritOctets(b + "ines.txt", Fn_Minuscules(Fn_Fiche("Inès", "5", "120")));
         },
         QStringLiteral("Inès"), 5},
        {"nombre impair de chiffres",
         [](const std::string& b) {
             std::string octets = Fn_Fiche("Paul", "7", "60");
             octets.erase(octets.size() - 3, 1); // the last digit before CR LF
             EcritOctets(b + "paul.txt", octets);
         },
         QStringLiteral("Paul"), 7},
        {"octets binaires",
         [](const std::string& b) {
             std::mt19937 alea(1234);
             std::string octets(4096, '\0');
             for (char& c : octets) {
                 c = static_cast<char>(alea());
             }
             EcritOctets(b + "binaire.txt", octets);
         },
         {},
         -1},
        {"fichier de 50 Mo sur une ligne",
         [](const std::string& b) {
             std::string octets;
             octets.reserve(k50Mo);
             while (octets.size() < k50Mo) {
                 octets += "0123456789ABCDEF";
             }
             EcritOctets(b + "enorme.txt", octets);
         },
         {},
         -1,
         QStringLiteral("enorme")},
        // Far larger than a record: not read at all, whatever its first line says.
        {"fiche suivie de 50 Mo",
         [](const std::string& b) {
             EcritOctets(b + "max.txt", Fn_Fiche("Max", "2", "30") + std::string(k50Mo, '\x7f'));
         },
         {},
         -1,
         QStringLiteral("max")},
        {"dossier nommé x.txt",
         [](const std::string& b) {
             fs::create_directory(b + "x.txt");
             EcritOctets(b + "x.txt/dedans.txt", Fn_Fiche("Cachée", "1", "0"));
         },
         {},
         -1},
        // Root reads a file whatever its permissions: as root this file is read
        // and listed, for anyone else it is listed unreadable.
        {"fichier en mode 000",
         [](const std::string& b) {
             EcritOctets(b + "noe.txt", Fn_Fiche("Noé", "4", "90"));
             fs::permissions(b + "noe.txt", fs::perms::none);
         },
         ::geteuid() == 0 ? QStringLiteral("Noé") : QString(), ::geteuid() == 0 ? 4 : -1,
         ::geteuid() == 0 ? QString() : QStringLiteral("noe")},
        // What no permission can give even to root: a file whose reads fail (EIO).
        {"fichier dont la lecture échoue",
         [](const std::string& b) { fs::create_symlink("/proc/self/mem", b + "memoire.txt"); },
         {},
         -1},
        {"tube nommé",
         [](const std::string& b) { ::mkfifo((b + "tube.txt").c_str(), 0644); },
         {},
         -1},
        {"fiche sans [nom]",
         [](const std::string& b) {
             EcritOctets(b + "anonyme.txt", Fn_Stocke("[courant]4\r\n[score]50"));
         },
         {},
         -1},
        {"nom de 60 caractères",
         [](const std::string& b) { EcritOctets(b + "long.txt", Fn_Fiche(kNomDe60, "6", "70")); },
         kNomDe60.left(29), 6},
        {"score négatif",
         [](const std::string& b) { EcritOctets(b + "nina.txt", Fn_Fiche("Nina", "3", "-250")); },
         QStringLiteral("Nina"), 3},
        {"score non numérique",
         [](const std::string& b) {
             EcritOctets(b + "hugo.txt", Fn_Fiche("Hugo", "3", "beaucoup"));
         },
         QStringLiteral("Hugo"), 3},
        {"niveau 0",
         [](const std::string& b) { EcritOctets(b + "zero.txt", Fn_Fiche("Zéro", "0", "10")); },
         QStringLiteral("Zéro"), 0},
        {"niveau abc",
         [](const std::string& b) { EcritOctets(b + "abc.txt", Fn_Fiche("Abel", "abc", "10")); },
         QStringLiteral("Abel"), 0},
        {"niveau 999",
         [](const std::string& b) { EcritOctets(b + "mille.txt", Fn_Fiche("Mila", "999", "10")); },
         QStringLiteral("Mila"), 999},
    };
    return cas;
}

// Everything the folder holds but the journals, which the boards opened write:
// each entry's type and mode, and the bytes of the files that can be read without
// following a link or opening a pipe.
std::map<std::string, std::string> Fn_Etat(const std::string& dossier) {
    std::map<std::string, std::string> etat;
    for (const auto& entree : fs::recursive_directory_iterator(dossier)) {
        if (entree.path().filename().string().ends_with(kExtensionJournal)) {
            continue;
        }
        const auto statut = entree.symlink_status();
        std::string description = std::to_string(static_cast<int>(statut.type())) + " " +
                                  std::to_string(static_cast<int>(statut.permissions())) + " ";
        if (statut.type() == fs::file_type::regular) {
            description += LitOctets(entree.path().string());
        }
        etat[entree.path().string()] = description;
    }
    return etat;
}

} // namespace

class TestBilansHostiles : public QObject {
    Q_OBJECT

    std::unique_ptr<RosterDeTest> m_jeu;

    QListWidget* liste() { return m_jeu->liste(); }
    QStringList noms() { return m_jeu->noms(); }
    void clique(const char* bouton) { QTest::mouseClick(m_jeu->bouton(bouton), Qt::LeftButton); }
    RosterDeTest::PlateauVu commence(const QString& nom) { return m_jeu->commence(nom); }

    QString champion() {
        QString champion;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            if (auto* etiquette = fenetre->findChild<QLabel*>(QStringLiteral("Etiq_Champion"))) {
                champion = etiquette->text() + "|" +
                           fenetre->findChild<QPlainTextEdit*>(QStringLiteral("Saisie_Scores"))
                               ->toPlainText();
            }
        });
        clique("Btn_Score");
        return champion;
    }

private slots:
    void init() { m_jeu = std::make_unique<RosterDeTest>(); }
    void cleanup() { m_jeu.reset(); }

    void contenuHostile_data() {
        QTest::addColumn<int>("indice");
        for (std::size_t i = 0; i < Fn_Cas().size(); ++i) {
            QTest::newRow(Fn_Cas()[i].nom) << static_cast<int>(i);
        }
    }
    void contenuHostile() {
        QFETCH(int, indice);
        const Cas& cas = Fn_Cas()[static_cast<std::size_t>(indice)];
        const std::string bilans = m_jeu->dossiers.chemins.bilans;
        EcritOctets(bilans + "lea.txt", Fn_Fiche("Léa", "1", "0"));
        EcritOctets(bilans + "theo.txt", Fn_Fiche("Théo", "12", "340"));
        cas.pose(bilans);
        const auto avant = Fn_Etat(bilans);

        m_jeu->ouvre();
        QStringList attendus{QStringLiteral("Léa"), QStringLiteral("Théo")};
        if (!cas.joueurListe.isEmpty()) {
            attendus << cas.joueurListe;
        }
        if (!cas.illisible.isEmpty()) {
            attendus << cas.illisible;
        }
        attendus.sort();
        QCOMPARE(noms(), attendus);

        const QString resultats = champion();
        QVERIFY2(resultats.startsWith(QStringLiteral("000340 - Théo|")), qPrintable(resultats));
        QVERIFY(!resultats.contains(QStringLiteral("Nina")));

        const RosterDeTest::PlateauVu lea = commence(QStringLiteral("Léa"));
        QCOMPARE(lea.titre, QStringLiteral("Zapelo - Léa - étape n°: 1/88"));
        QCOMPARE(lea.boites, 3);

        if (cas.niveau >= 0) {
            const RosterDeTest::PlateauVu autre = commence(cas.joueurListe);
            QVERIFY2(autre.titre.endsWith(QStringLiteral(" - étape n°: %1/88").arg(cas.niveau)),
                     qPrintable(autre.titre));
            // Past the 88 levels, or before the first, the board is empty.
            if (cas.niveau == 0 || cas.niveau > 88) {
                QCOMPARE(autre.boites, 0);
            } else {
                QVERIFY(autre.boites > 0);
            }
        }
        if (cas.joueurListe == kNomDe60.left(29)) {
            QCOMPARE(commence(cas.joueurListe).titre,
                     QStringLiteral("Zapelo - %1 - étape n°: 6/88").arg(kNomDe60));
        }

        QCOMPARE(noms(), attendus);
        QVERIFY(m_jeu->roster->isVisible());
        QCOMPARE(m_jeu->messages.montres.size(), size_t(0));
        QVERIFY(Fn_Etat(bilans) == avant);
    }
};

QTEST_MAIN(TestBilansHostiles)
#include "test_bilans_hostiles_posix.moc"
