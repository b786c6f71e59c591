// The reports folder shared by every pupil's account, met through the real roster
// and board: a record replaced by a named pipe while the roster is open, names
// made to forge a record, and a record saved again by a text editor.
#include "doubles_fenetres.hpp"
#include "garde_tube.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "logique.hpp"
#include "pilote_plateau.hpp"
#include "roster_de_test.hpp"
#include "texte_qt.hpp"

#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;

class TestDossierPartage : public QObject {
    Q_OBJECT

    std::unique_ptr<RosterDeTest> m_jeu;

    const std::string& bilans() const { return m_jeu->dossiers.chemins.bilans; }
    QLineEdit* saisie() { return m_jeu->saisie(); }
    QPushButton* bouton(const char* nom) { return m_jeu->bouton(nom); }
    QStringList noms() { return m_jeu->noms(); }
    void ouvreRoster() { m_jeu->ouvre(); }
    // The board's title, or empty when none opened.
    QString commence(const QString& nom) { return m_jeu->commence(nom).titre; }

private slots:
    void init() { m_jeu = std::make_unique<RosterDeTest>(); }
    void cleanup() { m_jeu.reset(); }

    // A classmate replaces Léa's record by a named pipe while the roster shows her:
    // starting her opens no board and waits for no writer; the roster tells her, by
    // her name, to call the teacher, and stays; the pipe is left for the teacher.
    // F8 on her deletes nothing and says so.
    void ficheRemplaceeParUnTube() {
        m_jeu->dossiers.ecritFiche("lea.txt", Fn_TexteFiche("Léa", 4, 90));
        m_jeu->dossiers.ecritFiche("theo.txt", Fn_TexteFiche("Théo", 12, 340));
        ouvreRoster();
        QCOMPARE(noms(), (QStringList{"Léa", "Théo"}));

        const std::string fiche = bilans() + "lea.txt";
        const std::string tube = bilans() + "t";
        QCOMPARE(::mkfifo(tube.c_str(), 0644), 0);
        fs::rename(tube, fiche);
        GardeTube garde({fiche});
        const QString titre = commence(QStringLiteral("Léa"));
        QVERIFY2(!garde.arrete(), "le jeu attendait un écrivain sur le tube");
        QCOMPARE(titre, QString());
        QVERIFY(m_jeu->roster->isVisible());
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        const QString message = m_jeu->messages.montres.front().texte;
        QVERIFY2(message.startsWith(QStringLiteral("La fiche de Léa ne peut pas être lue")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("Appelle ton enseignant.")), qPrintable(message));

        QTest::keyClick(m_jeu->liste(), Qt::Key_F8);
        QVERIFY(!garde.arrete());
        QCOMPARE(m_jeu->messages.montres.size(), size_t(2)); // a message, no question
        QVERIFY(!m_jeu->messages.montres.back().question);
        QVERIFY2(m_jeu->messages.montres.back().texte.contains(QStringLiteral("n'est pas effacée")),
                 qPrintable(m_jeu->messages.montres.back().texte));
        QCOMPARE(fs::status(fiche).type(), fs::file_type::fifo);
    }

    // Names that would forge a record or hide a pupil are refused, nothing is
    // written; spaces around a name are dropped before anything else.
    void nomsRefuses_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        const QString vide = QStringLiteral("Le nom est vide\nÉcrivez d'abord un nom.");
        const QString invisible =
            QStringLiteral("Ce nom contient un signe invisible\nProposez-en un autre.");
        const QString crochet =
            QStringLiteral("Un nom ne peut pas contenir [ ou ]\nProposez-en un autre.");
        QTest::newRow("espaces seuls") << QStringLiteral("   ") << vide;
        QTest::newRow("espaces insécables seuls") << QStringLiteral("\u00A0 \u00A0") << vide;
        QTest::newRow("NUL collé")
            << QStringLiteral("Lé") + QChar(0) + QStringLiteral("a") << invisible;
        QTest::newRow("CR LF puis [courant]89")
            << QStringLiteral("Léa\r\n[courant]89") << invisible;
        QTest::newRow("LF seul") << QStringLiteral("Léa\n[score]5") << invisible;
        QTest::newRow("tabulation") << QStringLiteral("Léa\tB") << invisible;
        QTest::newRow("code 127") << QStringLiteral("Léa\u007F") << invisible;
        QTest::newRow("code 31") << QStringLiteral("Léa\u001F") << invisible;
        // The C1 controls that Windows-1252 holds in its five undefined bytes.
        for (const char16_t c1 : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D'}) {
            QTest::newRow(qPrintable(QStringLiteral("C1 %1").arg(int(c1), 2, 16)))
                << QStringLiteral("Léa") + QChar(c1) << invisible;
        }
        QTest::newRow("[score] dans le nom") << QStringLiteral("y[score]999999") << crochet;
        QTest::newRow("[courant] dans le nom") << QStringLiteral("k[courant]1") << crochet;
        QTest::newRow("crochet fermant seul") << QStringLiteral("  Léa] ") << crochet;
    }
    void nomsRefuses() {
        QFETCH(QString, texte);
        QFETCH(QString, message);
        ouvreRoster();
        saisie()->setText(texte);
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        QCOMPARE(m_jeu->messages.montres[0].texte, message);
        QCOMPARE(m_jeu->messages.montres[0].titre, QStringLiteral("Zapelo"));
        QCOMPARE(m_jeu->messages.montres[0].icone, IconeMessage::Aucune);
        QVERIFY(!m_jeu->messages.montres[0].question);
        QVERIFY(fs::is_empty(bilans()));
        QCOMPARE(m_jeu->liste()->count(), 0);
        QCOMPARE(saisie()->text(), texte);
    }

    void espacesAutourDuNomRetires() {
        ouvreRoster();
        saisie()->setText(QStringLiteral("  Léa \u00A0"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QVERIFY(m_jeu->messages.montres.empty());
        QCOMPARE(Fn_LitFichierCode(bilans() + "lea.txt"), Fn_TexteNouveauJoueur(Cp("Léa")));
        saisie()->setText(QStringLiteral("Léa"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        QCOMPARE(m_jeu->messages.montres[0].texte,
                 QStringLiteral("Un fichier existe déjà pour ce nom\nProposez-en un autre."));
        QCOMPARE(noms(), QStringList{"Léa"});
    }

    // Another computer added "LEA" between this roster's look and its write, or a
    // classmate left a link that leads nowhere: the name is taken, and nothing that
    // stands there is replaced.
    void nomPrisEntreTempsRienNEstRemplace() {
        ouvreRoster();
        fs::create_symlink(bilans() + "ailleurs", bilans() + "lea.txt");
        saisie()->setText(QStringLiteral("Léa"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        QCOMPARE(m_jeu->messages.montres[0].texte,
                 QStringLiteral("Un fichier existe déjà pour ce nom\nProposez-en un autre."));
        QVERIFY(fs::is_symlink(bilans() + "lea.txt"));
        QCOMPARE(m_jeu->liste()->count(), 0);
        QCOMPARE(saisie()->text(), QStringLiteral("Léa"));
        QCOMPARE(std::distance(fs::directory_iterator(bilans()), fs::directory_iterator()), 1);
    }

    // A record opened and saved again by a text editor (bare LF line ends) is
    // listed by its name and played on from its level; the pass is kept.
    void ficheAvecFinsDeLigneLf() {
        QVERIFY(
            EcritFichierCode(bilans() + "lea.txt", Cp("[nom]Léa\n[courant]1\n[score]12\n")).reussi);
        ouvreRoster();
        QCOMPARE(noms(), QStringList{"Léa"});

        {
            FenetresEnregistrees fenetres;
            Logique plateau(m_jeu->son, m_jeu->messages, fenetres, m_jeu->horloge, m_jeu->classe,
                            m_jeu->dossiers.chemins, "lea.txt");
            plateau.show();
            QVERIFY(QTest::qWaitForWindowExposed(&plateau));
            QCOMPARE(plateau.windowTitle(), QStringLiteral("Zapelo - Léa - étape n°: 1/88"));
            PilotePlateau pilote(plateau);
            pilote.poseTout(Fn_SolutionDuNiveau(m_jeu->dossiers.chemins.ressources, 1));
            pilote.verifie();
            QCOMPARE(plateau.partie().nbErreurs(), 0);
        }
        QCOMPARE(Fn_LitFichierCode(bilans() + "lea.txt"), Fn_TexteSauvegarde(Cp("Léa"), 2, 39));
        QCOMPARE(commence(QStringLiteral("Léa")), QStringLiteral("Zapelo - Léa - étape n°: 2/88"));
        QVERIFY(m_jeu->messages.montres.empty());
    }
};

QTEST_MAIN(TestDossierPartage)
#include "test_dossier_partage_posix.moc"
