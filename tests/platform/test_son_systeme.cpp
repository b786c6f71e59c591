// The desktop's sound player of this system where there may be no audio device, as
// on a build machine: it neither crashes nor hangs, and keeps the header's waits.
#include "son_systeme.hpp"
#include "wav_de_test.hpp"

#include "fichiers_temporaires.hpp"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace {

qint64 Fn_Duree(const std::function<void()>& action) {
    QElapsedTimer chrono;
    chrono.start();
    action();
    return chrono.elapsed();
}

} // namespace

class TestSonSysteme : public QObject {
    Q_OBJECT

private slots:
    void sansPeripheriqueNiPlantageNiBlocage() {
        DossierTemporaire dossier;
        const std::string long300 = dossier.fichier("long.wav");
        const std::string court150 = dossier.fichier("court.wav");
        EcritOctets(long300, WavSilence(300));
        EcritOctets(court150, WavSilence(150));
        EcritOctets(dossier.fichier("casse.wav"), "RIFF");

        auto lecteur = Fn_LecteurSonSysteme();
        std::chrono::milliseconds attente{};
        QVERIFY(Fn_Duree([&] { attente = lecteur->joue(long300, Attente::JusquAuBout); }) < 200);
        QCOMPARE(attente, std::chrono::milliseconds(300));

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

QTEST_MAIN(TestSonSysteme)
#include "test_son_systeme.moc"
