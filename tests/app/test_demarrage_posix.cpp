// The game's start as a second copy, after a copy that was killed, and where the
// reports folder cannot be made. The other copy is a real process: this program
// started again in a mode that only takes the lock and waits to be killed.
#include "chemins.hpp"
#include "demarrage.hpp"
#include "dossier_sans_choix.hpp"
#include "doubles_fenetres.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "liste_fiches.hpp"
#include "texte_qt.hpp"

#include "copie_unique.hpp"
#include "fichiers_temporaires.hpp"
#include "pannes_de_disque.hpp"
#include "texte_de_test.hpp"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

// The first argument that makes main run this executable as the other copy instead of the tests,
// with the lock's path as the second argument.
const char* const kModeAutreCopie = "--autre-copie";

// The other copy: takes the lock, says so, and waits (a minute at most, and never
// longer than the test that started it).
int AutreCopie(const char* verrou) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The same lock path as the test's m_verrou. When the lock cannot be taken, the process ends
    // with code 2 and never prints its line, so lanceAutreCopie's comparison fails.
    CopieUnique copie(QString::fromLocal8Bit(verrou));
    if (!copie.prend()) {
        return 2;
    }
    // This is the line lanceAutreCopie waits for. It is flushed because stdout is fully buffered
    // on a pipe, and without the flush the parent would see nothing until the process ended.
    std::puts("verrou pris");
    std::fflush(stdout);
    ::sleep(60);
    return 0;
}

// Records every window shown while it lives.
class TemoinFenetres : public QObject {
public:
    // The filter is installed on the application, so it sees the events of every object, including
    // windows made after it. The destructor removes it so that it never outlives the test.
    TemoinFenetres() { qApp->installEventFilter(this); }
    ~TemoinFenetres() override { qApp->removeEventFilter(this); }
    QStringList montrees;

protected:
    // It returns false, so every event still reaches its window. A window without an object name
    // is recorded as an empty string.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->isWindow()) {
            montrees << objet->objectName();
        }
        return false;
    }
};

// Returns the visible top-level window named "Choix_Elève", or null while none is showing. Both
// timers in demarre poll it.
QWidget* Fn_RosterOuvert() {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (fenetre->isVisible() && fenetre->objectName() == QStringLiteral("Choix_Elève")) {
            return fenetre;
        }
    }
    return nullptr;
}

} // namespace

// Lets PorteeVerrou be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(PorteeVerrou)

class TestDemarrage : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTemporaire> m_dossier;
    // The lock file inside the temporary folder, shared by the game under test and the other
    // copy's process.
    QString m_verrou;
    // Holds the messages Fn_Demarre shows; each test checks their count, text, title and icon in
    // montres.
    MessagesEnregistres m_messages;
    // The other copy's process, killed in cleanup if it is still running.
    QProcess m_autreCopie;

    // The program folder, created by init and given to Fn_CheminsInstallation.
    std::string programme() const { return m_dossier->chemin() + "programme"; }

    // Starts this same executable in the other copy's mode and waits up to 10 s for its line, so
    // the lock is surely held before the test goes on.
    void lanceAutreCopie() {
        m_autreCopie.start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(kModeAutreCopie), m_verrou});
        QVERIFY(m_autreCopie.waitForStarted());
        QVERIFY(m_autreCopie.waitForReadyRead(10000));
        QCOMPARE(m_autreCopie.readLine().trimmed(), QByteArray("verrou pris"));
    }

    // Starts the game; `pendant` runs on the roster once it shows, then the roster
    // is closed as the pupil would. A start that neither returns nor shows the
    // roster within 20 s is ended with code 99.
    int demarre(const std::function<void(QWidget*)>& pendant = {},
                PorteeVerrou portee = PorteeVerrou::Poste) {
        // It polls every 20 ms. Timers fire only while an event loop turns, which happens inside
        // Fn_Demarre here.
        QTimer guetteur;
        guetteur.setInterval(20);
        connect(&guetteur, &QTimer::timeout, [&] {
            if (QWidget* roster = Fn_RosterOuvert()) {
                // It is stopped before `pendant` runs, so the same roster is never handled twice
                // even if `pendant` lets events through.
                guetteur.stop();
                if (pendant) {
                    pendant(roster);
                }
                roster->close();
            }
        });
        guetteur.start();
        QTimer garde;
        garde.setSingleShot(true);
        // After 20 s it closes any roster and makes the running event loop return 99, so a start
        // that hangs fails the comparisons with 0 instead of blocking the suite.
        connect(&garde, &QTimer::timeout, [] {
            if (QWidget* roster = Fn_RosterOuvert()) {
                roster->close();
            }
            QCoreApplication::exit(99);
        });
        garde.start(20000);
        // Paths of an installation in the temporary program folder. The lock's scope defaults to
        // Poste.
        const Chemins chemins = Fn_CheminsInstallation(programme());
        return Fn_Demarre(m_messages, m_verrou, chemins,
                          Fn_LecteursEnFond().classe(Fn_DossierSansChoix(chemins)), portee);
    }

private slots:
    // QTest calls this before each test function: a fresh folder, lock path and empty message
    // record, so no test sees another's files or messages.
    void init() {
        m_dossier = std::make_unique<DossierTemporaire>();
        std::filesystem::create_directories(programme());
        m_verrou = QString::fromStdString(m_dossier->fichier("zapelo.lock"));
        m_messages = {};
    }
    // Called after each test: the other copy is killed and awaited before the temporary folder is
    // released.
    void cleanup() {
        if (m_autreCopie.state() != QProcess::NotRunning) {
            m_autreCopie.kill();
            m_autreCopie.waitForFinished();
        }
        m_dossier.reset();
    }

    // The lock's scope chooses the wording of the refusal: one row per scope.
    void secondeCopieSeTermineSansFenetre_data() {
        QTest::addColumn<PorteeVerrou>("portee");
        QTest::addColumn<QString>("texte");
        QTest::newRow("par poste")
            << PorteeVerrou::Poste
            << QStringLiteral("Zapelo est déjà ouvert sur ce poste : sa fenêtre est peut-être "
                              "cachée derrière une autre.\nSi vous utilisez deux sessions en "
                              "même temps les bilans risquent de se mélanger !\nCette session va "
                              "se terminer.");
        QTest::newRow("par session")
            << PorteeVerrou::Session
            << QStringLiteral("Zapelo est déjà ouvert dans cette session : sa fenêtre est "
                              "peut-être cachée derrière une autre.\nSi vous l'ouvrez deux fois, "
                              "les bilans risquent de se mélanger !\nCette copie va se terminer.");
    }
    // With the lock held elsewhere, the start must still return 0 after one critical message with
    // no title and no question, and with no window shown.
    void secondeCopieSeTermineSansFenetre() {
        QFETCH(PorteeVerrou, portee);
        QFETCH(QString, texte);
        lanceAutreCopie();
        TemoinFenetres temoin;
        QCOMPARE(demarre({}, portee), 0);

        QCOMPARE(m_messages.montres.size(), size_t(1));
        const auto& message = m_messages.montres.front();
        QCOMPARE(message.titre, QString());
        QCOMPARE(message.texte, texte);
        QCOMPARE(message.icone, IconeMessage::Critique);
        QVERIFY(!message.question);
        QCOMPARE(temoin.montrees, QStringList());
        // It ends before touching the program folder.
        QVERIFY(!std::filesystem::exists(programme() + "/bilans"));
    }

    // SIGKILL gives the other copy no chance to release anything, yet its lock file stays on disk.
    // The test checks that a start still succeeds.
    void verrouDUneCopieTueeNEmpechePasDeDemarrer() {
        lanceAutreCopie();
        ::kill(static_cast<pid_t>(m_autreCopie.processId()), SIGKILL);
        QVERIFY(m_autreCopie.waitForFinished());
        QVERIFY(QFile::exists(m_verrou));
        std::filesystem::create_directories(programme() + "/bilans");
        // One record, so the roster has exactly one line to read.
        EcritFichierCode(programme() + "/bilans/lea.txt", Fn_TexteFiche("Léa", 3, 80));

        QStringList liste;
        bool verrouTenu = false;
        const int code = demarre([&](QWidget* roster) {
            auto* joueurs = roster->findChild<QListWidget*>(QStringLiteral("Liste_Joueurs"));
            for (int i = 0; i < joueurs->count(); ++i) {
                // Only the first 30 characters, trimmed, are compared, so whatever the item shows
                // after them is not part of the check.
                liste << joueurs->item(i)->text().left(30).trimmed();
            }
            // While the roster is open, a second attempt to take the lock must fail.
            verrouTenu = !CopieUnique(m_verrou).prend();
        });
        QCOMPARE(code, 0);
        QVERIFY(m_messages.montres.empty());
        QCOMPARE(liste, QStringList{QStringLiteral("Léa")});
        QVERIFY(verrouTenu);
        // Closed normally, it leaves the lock free for the next start.
        QVERIFY(CopieUnique(m_verrou).prend());
    }

    // Settings that a classmate could have written, or that cannot be read whole, are
    // named to the teacher and ignored; no records' folder is made in their stead.
    void reglagesIgnores_data() {
        // Case 0 pads the file with 8192 '#' (mode 0644); case 1 makes it group-writable (0664);
        // case 2 makes it writable by others (0646); case 3 puts a folder where the file should
        // be.
        QTest::addColumn<int>("cas");
        QTest::newRow("trop grand") << 0;
        QTest::newRow("ouvert au groupe") << 1;
        QTest::newRow("ouvert à tous") << 2;
        QTest::newRow("dossier") << 3;
    }
    void reglagesIgnores() {
        QFETCH(int, cas);
        // The settings point the records to `ailleurs`, so the test can check that neither that
        // folder nor the default one is made.
        const std::string conf = programme() + "/zapelo.conf";
        const std::string ailleurs = m_dossier->fichier("ailleurs");
        if (cas == 3) {
            std::filesystem::create_directory(conf);
        } else {
            EcritOctets(conf, "bilans=" + ailleurs + "\n" + std::string(cas == 0 ? 8192 : 0, '#'));
            QCOMPARE(::chmod(conf.c_str(), cas == 1 ? 0664 : cas == 2 ? 0646 : 0644), 0);
        }
        QCOMPARE(demarre(), 0);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        const auto& message = m_messages.montres.front();
        QVERIFY2(message.texte.startsWith(QStringLiteral("Le fichier de réglages ") +
                                          QString::fromStdString(conf)),
                 qPrintable(message.texte));
        QVERIFY2(message.texte.contains(QStringLiteral("il est ignoré")),
                 qPrintable(message.texte));
        QCOMPARE(message.icone, IconeMessage::Exclamation);
        QVERIFY(!std::filesystem::exists(programme() + "/bilans"));
        QVERIFY(!std::filesystem::exists(ailleurs));
    }

    // Several classes: the class chosen first, then the roster on its folder alone;
    // one class declared: the roster straight on its folder.
    void classes_data() {
        // `bouton` is the object name of the button clicked in the class choice. Clicking
        // "Classe_2" is expected to open the second declared class, "club", and put its name in
        // the title.
        QTest::addColumn<QString>("reglages");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("dossierOuvert");
        QTest::addColumn<QString>("titre");
        QTest::newRow("deux classes") << "classe.CM1 A=cm1a\nclasse.Club du midi=club\n"
                                      << "Classe_2"
                                      << "club" << QStringLiteral("Zapelo — Club du midi");
        QTest::newRow("une classe") << "classe.CM2=cm2\n"
                                    << ""
                                    << "cm2" << QStringLiteral("Zapelo");
    }
    void classes() {
        QFETCH(QString, reglages);
        QFETCH(QString, bouton);
        QFETCH(QString, dossierOuvert);
        QFETCH(QString, titre);
        const std::string conf = programme() + "/zapelo.conf";
        EcritOctets(conf, reglages.toStdString());
        // Mode 0644 is neither group- nor world-writable, unlike the refused cases of
        // reglagesIgnores, so these settings are read.
        QCOMPARE(::chmod(conf.c_str(), 0644), 0);
        QStringList choixVus;
        QTimer choisit;
        // A choice window still visible at the next tick would be clicked again and add a second
        // entry, which fails the comparison of choixVus.
        connect(&choisit, &QTimer::timeout, [&] {
            for (QWidget* fenetre : QApplication::topLevelWidgets()) {
                if (fenetre->isVisible() &&
                    fenetre->objectName() == QStringLiteral("Choix_Classe")) {
                    choixVus << bouton;
                    fenetre->findChild<QPushButton*>(bouton)->click();
                }
            }
        });
        choisit.start(20);
        QString titreVu;
        QCOMPARE(demarre([&titreVu](QWidget* roster) { titreVu = roster->windowTitle(); }), 0);
        QCOMPARE(titreVu, titre);
        QCOMPARE(choixVus, bouton.isEmpty() ? QStringList() : QStringList{bouton});
        // Each candidate folder must exist exactly when it is the one opened. With classes
        // declared, the default "bilans" is never made.
        for (const char* dossier : {"cm1a", "club", "cm2", "bilans"}) {
            QCOMPARE(std::filesystem::exists(programme() + "/" + dossier),
                     dossierOuvert == QLatin1String(dossier));
        }
        QVERIFY(m_messages.montres.empty());
    }

    void bilansImpossiblesACreer_data() {
        // false: a regular file named "bilans" blocks the folder; true: DossierFige makes the
        // program folder read-only, and the test is skipped, with its reason, where that cannot be
        // done.
        QTest::addColumn<bool>("dossierFige");
        QTest::newRow("bilans est un fichier") << false;
        QTest::newRow("dossier du programme en lecture seule") << true;
    }
    void bilansImpossiblesACreer() {
        QFETCH(bool, dossierFige);
        std::unique_ptr<DossierFige> fige;
        if (dossierFige) {
            fige = std::make_unique<DossierFige>(programme());
            if (!fige->fige()) {
                QSKIP(qPrintable("dossier impossible à figer ici : " +
                                 QString::fromStdString(fige->pourquoiPas())));
            }
            qInfo("dossier figé par %s", fige->methode().c_str());
        } else {
            EcritOctets(programme() + "/bilans", "pas un dossier");
        }
        // The system's own words for the failure, as a probe meets it.
        const std::string bilans = programme() + "/bilans/";
        // errno is cleared, then the same mkdir must fail here. Its text from Fn_RaisonSysteme is
        // what the message must repeat, so the test never hardcodes the system's wording.
        errno = 0;
        QVERIFY(::mkdir(bilans.c_str(), 0755) != 0);
        const QString raison = QString::fromStdString(Fn_RaisonSysteme(errno));

        // Starting at -1 tells a `pendant` that never ran apart from a roster with no lines.
        int lignes = -1;
        QCOMPARE(demarre([&](QWidget* roster) {
                     lignes =
                         roster->findChild<QListWidget*>(QStringLiteral("Liste_Joueurs"))->count();
                 }),
                 0);
        QCOMPARE(lignes, 0);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        const auto& message = m_messages.montres.front();
        QCOMPARE(message.titre, QStringLiteral("Problème !"));
        // The system's words, then what the teacher must do, in French.
        QVERIFY2(
            message.texte.startsWith(
                QStringLiteral("Une erreur est survenue lors de la tentative de création de :\n") +
                QString::fromStdString(bilans) + "\n" + raison + "\n\n"),
            qPrintable(message.texte));
        QVERIFY2(message.texte.contains(QStringLiteral("Pour l'enseignant : créez ce dossier")),
                 qPrintable(message.texte));
        QCOMPARE(message.icone, IconeMessage::Exclamation);
    }
};

// With the mode flag and a lock path, the executable runs as the other copy under a
// QCoreApplication, without windows; otherwise it runs the tests.
int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], kModeAutreCopie) == 0) {
        QCoreApplication application(argc, argv);
        return AutreCopie(argv[2]);
    }
    IsoleLesMontages();
    QApplication application(argc, argv);
    TestDemarrage test;
    // qExec gets the command line, so QTest's own arguments, such as a choice of test functions,
    // still apply.
    return QTest::qExec(&test, argc, argv);
}

#include "test_demarrage_posix.moc"
