// The sound player's waits, shared by every player of the game, seen through the
// silent one: the order of the sounds, how long each holds the board's next step,
// what cuts what, and that the caller itself is never held.
#include "son_muet.hpp"
#include "wav_de_test.hpp"

#include "fichiers_temporaires.hpp"

#include <QElapsedTimer>
#include <QTest>

#include <cstdint>

using std::chrono::milliseconds;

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
            QCOMPARE(lecteur.joue(chemin(etape.fichier), etape.attente), milliseconds(tenue));
            // Told, never held: the board runs its next step when the wait is over.
            QVERIFY2(chrono.elapsed() < 100, etape.fichier);
            if (tenue > 0) {
                QTest::qWait(static_cast<int>(tenue));
            }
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
        QCOMPARE(lecteur.joue(chemin("long.wav"), Attente::JusquAuBout), milliseconds(30));
        QCOMPARE(lecteur.sons().at(0).duree, milliseconds(300));
    }

private:
    std::string chemin(const char* nom) const { return m_dossier->fichier(nom); }

    std::unique_ptr<DossierTemporaire> m_dossier;
};

QTEST_MAIN(TestSon)
#include "test_son.moc"
