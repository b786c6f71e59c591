// The results window on the records of the reports folder.
#include "arbre_accessible.hpp"
#include "dossier_classe_de_test.hpp"
#include "dossiers_de_test.hpp"
#include "final.hpp"
#include "texte_qt.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Runs the results window against records written into a fresh reports folder for each test. init
// creates the folder and cleanup removes it, so no test or data row sees another's records.
class TestFinal : public QObject {
    Q_OBJECT

    std::unique_ptr<DossiersDeTest> m_dossiers;
    // Shared by all tests; retiensLectures and relacheLectures hold back and release the reading
    // of the records.
    DossierClasseDeTest m_dossier;

    void joueur(const std::string& fichier, const char* nomUtf8, const char* score) const {
        // Names are given in UTF-8 and stored in CP1252, as the records hold them. Each record has
        // a current step of 7 and fields split by CRLF.
        const auto nom = Fn_VersCp1252(QString::fromUtf8(nomUtf8)).value();
        m_dossiers->ecritFiche(fichier, "[nom]" + nom + "\r\n[courant]7\r\n[score]" + score);
    }

    // Two pupils: Zoé the champion, Lou in the list.
    void louEtZoe() const {
        joueur("a.txt", "Lou", "27");
        joueur("b.txt", "Zoé", "120");
    }

private slots:
    void init() { m_dossiers = std::make_unique<DossiersDeTest>(); }
    void cleanup() { m_dossiers.reset(); }

    void classement_data() {
        // Each player is one string, split on ';' into file stem, name and score.
        QTest::addColumn<QStringList>("joueurs"); // file;name;score
        QTest::addColumn<QString>("champion");
        QTest::addColumn<QString>("autres");
        QTest::newRow("personne") << QStringList{"a;Lou;0", "b;Max;-7"} << ""
                                  << "Rien pour l'instant !";
        QTest::newRow("un seul") << QStringList{"a;Lou;27"} << "000027 - Lou"
                                 << "";
        QTest::newRow("trois") << QStringList{"a;Lou;27", "b;Zoé;120", "c;Max;81"} << "000120 - Zoé"
                               << "000081 - Max\n000027 - Lou";
        QTest::newRow("ex aequo en tête")
            << QStringList{"a;anna;120", "b;Bruno;120"} << "000120 - Bruno"
            << "000120 - anna";
        // The negative score is left out, so Max alone is champion and the list is empty.
        QTest::newRow("négatifs écartés") << QStringList{"a;Lou;-14", "b;Max;5"} << "000005 - Max"
                                          << "";
    }
    void classement() {
        QFETCH(QStringList, joueurs);
        QFETCH(QString, champion);
        QFETCH(QString, autres);
        for (const auto& j : joueurs) {
            const auto champs = j.split(';');
            joueur(champs[0].toStdString() + ".txt", champs[1].toUtf8().constData(),
                   champs[2].toUtf8().constData());
        }
        Final resultats(m_dossiers->chemins, m_dossier);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resultats));
        // The labels are compared only once the window is exposed.
        QCOMPARE(resultats.findChild<QLabel*>("Etiq_Champion")->text(), champion);
        QCOMPARE(resultats.findChild<QPlainTextEdit*>("Saisie_Scores")->toPlainText(), autres);
    }

    // A screen reader reads who the champion is, the others' scores and the way out.
    void rienSansNomPourUnLecteurDEcran() {
        louEtZoe();
        Final resultats(m_dossiers->chemins, m_dossier);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resultats));
        // Any element without an accessible name fails the test; the message prints those elements
        // and the whole accessible tree, so the failure shows where they sit.
        const QStringList sansNom = Fn_ElementsSansNom(&resultats);
        QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u'\n') + QStringLiteral("\n") +
                                               Fn_ArbreAccessible(&resultats)));
        // The champion's accessible name carries its result line after "Le champion : ".
        for (const QString& nom :
             {QStringLiteral("Le champion : 000120 - Zoé"), QStringLiteral("Quitter"),
              QStringLiteral("Les scores des autres joueurs")}) {
            QVERIFY2(Fn_ElementNomme(&resultats, nom) != nullptr,
                     qPrintable(Fn_ArbreAccessible(&resultats)));
        }
    }

    // A share that holds the reading: the window is there at once, answers, and ranks
    // the records once they come.
    void lectureRetenueNeRetientPasLaFenetre() {
        louEtZoe();
        // With reading held, the window must still show: the champion label reads "…" until the
        // records arrive.
        m_dossier.retiensLectures();
        Final resultats(m_dossiers->chemins, m_dossier);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resultats));
        auto* champion = resultats.findChild<QLabel*>("Etiq_Champion");
        QCOMPARE(champion->text(), QStringLiteral("…"));
        // Waiting 300 ms and then grabbing the window checks that it paints while the read is
        // pending, and that the label has not changed meanwhile.
        QTest::qWait(300);
        QVERIFY(!resultats.grab().isNull());
        QCOMPARE(champion->text(), QStringLiteral("…"));
        m_dossier.relacheLectures();
        // Polls until the released read has ranked the records.
        QTRY_COMPARE(champion->text(), QStringLiteral("000120 - Zoé"));
        QCOMPARE(resultats.findChild<QPlainTextEdit*>("Saisie_Scores")->toPlainText(),
                 QStringLiteral("000027 - Lou"));
        // Held again, the way out still answers while the reading waits.
        m_dossier.retiensLectures();
        // A second window opened while reads are held must close on Quitter before any record is
        // read. Reads are released afterwards so the share is not left held for later tests.
        Final attente(m_dossiers->chemins, m_dossier);
        attente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&attente));
        QTest::mouseClick(attente.findChild<QPushButton*>("Btn_Quitter"), Qt::LeftButton);
        QVERIFY(!attente.isVisible());
        m_dossier.relacheLectures();
    }

    void quitterFerme() {
        Final resultats(m_dossiers->chemins, m_dossier);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resultats));
        auto* quitter = resultats.findChild<QPushButton*>("Btn_Quitter");
        // The button's only label a reader can rely on is its tooltip; a click must close the
        // dialog as Accepted.
        QCOMPARE(quitter->toolTip(), QStringLiteral("Quitter"));
        QTest::mouseClick(quitter, Qt::LeftButton);
        QVERIFY(!resultats.isVisible());
        QCOMPARE(resultats.result(), int(QDialog::Accepted));
    }

    // A pupil can neither type into the list nor paste over it or cut from it.
    void listeEnLectureSeule() {
        louEtZoe();
        Final resultats(m_dossiers->chemins, m_dossier);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resultats));
        auto* liste = resultats.findChild<QPlainTextEdit*>("Saisie_Scores");
        // Typing, select-all with delete, cut and paste must all leave the text unchanged.
        // Checking that the text is non-empty keeps the comparison from passing on an empty list.
        const QString avant = liste->toPlainText();
        liste->setFocus();
        QTest::keyClicks(liste, "999999 - moi");
        QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(liste, Qt::Key_Delete);
        QTest::keyClick(liste, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(liste->toPlainText(), avant);
        QVERIFY(!avant.isEmpty());
    }

    // Where the keyboard stands shows: the way out and the scores framed in blue.
    void focusVisible() {
        louEtZoe();
        Final resultats(m_dossiers->chemins, m_dossier);
        resultats.show();
        QVERIFY(QTest::qWaitForWindowActive(&resultats));
        // This is the focus frame colour. The pixel one in from the left edge, at mid-height, must
        // be this blue on the focused control only.
        const QColor bleu(0x15, 0x65, 0xc0);
        const auto encadre = [&bleu](QWidget* controle) {
            const QImage vue = controle->grab().toImage();
            return vue.pixelColor(1, vue.height() / 2) == bleu;
        };
        auto* quitter = resultats.findChild<QPushButton*>("Btn_Quitter");
        auto* scores = resultats.findChild<QPlainTextEdit*>("Saisie_Scores");
        // Each control takes keyboard focus in turn, and the other one must then show no frame.
        for (QWidget* controle : {static_cast<QWidget*>(quitter), static_cast<QWidget*>(scores)}) {
            QWidget* autre = controle == quitter ? static_cast<QWidget*>(scores) : quitter;
            controle->setFocus(Qt::TabFocusReason);
            QVERIFY(controle->hasFocus());
            QVERIFY2(encadre(controle), qPrintable(controle->objectName()));
            QVERIFY2(!encadre(autre), qPrintable(autre->objectName()));
        }
    }

    void tailleEtSansCadre() {
        Final resultats(m_dossiers->chemins, m_dossier);
        // Checked without showing the window: the designed size and no window frame.
        QCOMPARE(resultats.size(), QSize(683, 364));
        QVERIFY(resultats.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
};

QTEST_MAIN(TestFinal)
#include "test_final.moc"
