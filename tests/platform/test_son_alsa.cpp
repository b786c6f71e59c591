// The desktop's sound player where there is no audio device, as on a build
// machine: it neither crashes nor hangs, keeps the header's waits, and does not
// load the audio library before its first sound.
#include "son_alsa.hpp"
#include "wav_de_test.hpp"

#include "fichiers_temporaires.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdint>
#include <functional>

namespace {

bool Fn_AlsaChargee() {
    QFile carte(QStringLiteral("/proc/self/maps"));
    return carte.open(QIODevice::ReadOnly) && carte.readAll().contains("libasound");
}

qint64 Fn_Duree(const std::function<void()>& action) {
    QElapsedTimer chrono;
    chrono.start();
    action();
    return chrono.elapsed();
}

} // namespace

class TestSonAlsa : public QObject {
    Q_OBJECT

private slots:
    void sansPeripheriqueNiPlantageNiBlocage() {
        DossierTemporaire dossier;
        const std::string long300 = dossier.fichier("long.wav");
        const std::string court150 = dossier.fichier("court.wav");
        EcritOctets(long300, WavSilence(300));
        EcritOctets(court150, WavSilence(150));
        EcritOctets(dossier.fichier("casse.wav"), "RIFF");

        auto lecteur = std::make_unique<LecteurSonAlsa>();
        QVERIFY(!Fn_AlsaChargee());

        const qint64 attendu = Fn_Duree([&] { lecteur->joue(long300, Attente::JusquAuBout); });
        QVERIFY(attendu >= 300);
        QVERIFY(attendu < 800);
        // Loaded by the first sound, when the machine has the library at all.
        QCOMPARE(Fn_AlsaChargee(), BibliothequeAlsa::charge() != nullptr);

        // Each start stops the sound before it; none of that may hold the game.
        const qint64 enchaine = Fn_Duree([&] {
            lecteur->joue(court150, Attente::SansAttendre);
            lecteur->joue(long300, Attente::SansAttendre);
            lecteur->joue(dossier.fichier("absent.wav"), Attente::JusquAuBout);
            lecteur->joue(dossier.fichier("casse.wav"), Attente::JusquAuBout);
            lecteur->joue(long300, Attente::SansAttendre);
        });
        QVERIFY(enchaine < 200);
        QVERIFY(Fn_Duree([&] { lecteur.reset(); }) < 200);
    }
};

QTEST_MAIN(TestSonAlsa)
#include "test_son_alsa.moc"
