// The ALSA player loads the audio library at its first sound, not before: the game
// starts, and plays silently, on a machine without one.
#include "son_alsa.hpp"
#include "wav_de_test.hpp"

#include "fichiers_temporaires.hpp"

#include <QFile>
#include <QTest>

namespace {

bool Fn_AlsaChargee() {
    QFile carte(QStringLiteral("/proc/self/maps"));
    return carte.open(QIODevice::ReadOnly) && carte.readAll().contains("libasound");
}

} // namespace

class TestSonAlsa : public QObject {
    Q_OBJECT

private slots:
    void bibliothequeChargeeAuPremierSon() {
        DossierTemporaire dossier;
        const std::string court = dossier.fichier("court.wav");
        EcritOctets(court, WavSilence(50));

        LecteurSonAlsa lecteur;
        QVERIFY(!Fn_AlsaChargee());
        lecteur.joue(court, Attente::JusquAuBout);
        // Loaded by the first sound, when the machine has the library at all.
        QCOMPARE(Fn_AlsaChargee(), BibliothequeAlsa::charge() != nullptr);
    }
};

QTEST_MAIN(TestSonAlsa)
#include "test_son_alsa.moc"
