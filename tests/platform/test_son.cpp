// The sound player's waits, shared by every player of the game, seen through the
// silent one: the order of the sounds, how long each holds the game, what cuts
// what, and that clicks and keys are dropped while timers and repaints go on.
#include "son_muet.hpp"
#include "wav_de_test.hpp"

#include "fichiers_temporaires.hpp"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdint>

using std::chrono::milliseconds;

namespace {

// Records the input it receives and counts its paintings.
class Temoin : public QWidget {
public:
    std::vector<QEvent::Type> saisies;
    int peintures = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override { note(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { note(e); }
    void keyPressEvent(QKeyEvent* e) override { note(e); }
    void paintEvent(QPaintEvent*) override { ++peintures; }

private:
    void note(QEvent* e) { saisies.push_back(e->type()); }
};

QMouseEvent* Clic(QEvent::Type type) {
    return new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                           Qt::NoModifier);
}

} // namespace

class TestSon : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dossier = std::make_unique<DossierTemporaire>();
        EcritOctets(chemin("long.wav"), WavSilence(300));
        EcritOctets(chemin("court.wav"), WavSilence(150));
        EcritOctets(chemin("casse.wav"), WavSilence(300).substr(0, 30));
    }

    void cleanup() { m_dossier.reset(); }

    void ordreAttentesEtCoupures() {
        const struct {
            const char* fichier;
            Attente attente;
            bool bip;
            bool coupe;      // by the next sound, started before this one's end
            qint64 longueur; // from the header; the hold of a waited sound
        } etapes[] = {
            {"long.wav", Attente::SansAttendre, false, true, 300},
            {"court.wav", Attente::JusquAuBout, false, false, 150},
            {"long.wav", Attente::JusquAuBout, false, false, 300},
            {"court.wav", Attente::SansAttendre, false, true, 150},
            {"absent.wav", Attente::JusquAuBout, true, false, 0},
            {"casse.wav", Attente::JusquAuBout, true, false, 0},
            {"court.wav", Attente::SansAttendre, false, false, 150},
        };
        LecteurSonMuet lecteur;
        for (const auto& etape : etapes) {
            const qint64 tenue = etape.attente == Attente::JusquAuBout ? etape.longueur : 0;
            QElapsedTimer chrono;
            chrono.start();
            lecteur.joue(chemin(etape.fichier), etape.attente);
            const qint64 duree = chrono.elapsed();
            QVERIFY2(duree >= tenue, etape.fichier);
            QVERIFY2(duree < tenue + (tenue ? 500 : 100), etape.fichier);
        }
        const auto& sons = lecteur.sons();
        QCOMPARE(sons.size(), std::size(etapes));
        for (std::size_t i = 0; i < sons.size(); ++i) {
            const auto& etape = etapes[i];
            QCOMPARE(sons[i].chemin, chemin(etape.fichier));
            QCOMPARE(sons[i].attente, etape.attente);
            QCOMPARE(sons[i].bip, etape.bip);
            QCOMPARE(sons[i].coupe, etape.coupe);
            QCOMPARE(sons[i].duree, milliseconds(etape.longueur));
            if (i > 0) {
                QVERIFY(sons[i].debut >= sons[i - 1].debut);
            }
        }
    }

    void echelleDeTempsRaccourcitLesAttentes() {
        LecteurSonMuet lecteur(0.1);
        QElapsedTimer chrono;
        chrono.start();
        lecteur.joue(chemin("long.wav"), Attente::JusquAuBout);
        QVERIFY(chrono.elapsed() >= 30);
        QVERIFY(chrono.elapsed() < 250);
        QCOMPARE(lecteur.sons().at(0).duree, milliseconds(300));
    }

    // A click and a key, one posted before the sound and one during it, never reach
    // the window, not even after the wait; the timer and the repaint asked meanwhile
    // do not wait, and a click after the wait arrives at once.
    void saisieJeteeMinuteriesEtPeinturesNon() {
        QElapsedTimer horloge;
        horloge.start();
        Temoin temoin;
        temoin.resize(50, 50);
        temoin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&temoin));
        QCoreApplication::processEvents();
        const int peinturesAvant = temoin.peintures;

        qint64 minuterie = -1;
        QTimer::singleShot(50, &temoin, [&] {
            minuterie = horloge.elapsed();
            temoin.update();
            QCoreApplication::postEvent(&temoin,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        });
        QCoreApplication::postEvent(&temoin, Clic(QEvent::MouseButtonPress));
        QCoreApplication::postEvent(&temoin, Clic(QEvent::MouseButtonRelease));

        LecteurSonMuet lecteur;
        lecteur.joue(chemin("long.wav"), Attente::JusquAuBout);
        const qint64 finAttente = horloge.elapsed();

        QVERIFY(minuterie >= 50 && minuterie < finAttente);
        QVERIFY(temoin.peintures > peinturesAvant);
        QTest::qWait(100);
        QVERIFY(temoin.saisies.empty());

        QTest::mouseClick(&temoin, Qt::LeftButton);
        const std::vector<QEvent::Type> clic = {QEvent::MouseButtonPress,
                                                QEvent::MouseButtonRelease};
        QCOMPARE(temoin.saisies, clic);
    }

private:
    std::string chemin(const char* nom) const { return m_dossier->fichier(nom); }

    std::unique_ptr<DossierTemporaire> m_dossier;
};

QTEST_MAIN(TestSon)
#include "test_son.moc"
