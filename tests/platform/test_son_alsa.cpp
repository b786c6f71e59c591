// The desktop's sound player where there is no audio device, as on a build
// machine: it neither crashes nor hangs, keeps the header's waits, and does not
// load the audio library before its first sound.
#include "son_alsa.hpp"

#include "fichiers_temporaires.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdint>
#include <functional>

namespace {

std::string Le(std::uint32_t valeur, int octets) {
    std::string texte;
    for (int i = 0; i < octets; ++i) {
        texte += static_cast<char>((valeur >> (8 * i)) & 0xFF);
    }
    return texte;
}

// Silence, 16-bit mono at 8000 Hz.
std::string WavSilence(int ms) {
    const std::string donnees(static_cast<std::size_t>(ms) * 8 * 2, '\0');
    const std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(8000, 4) + Le(16000, 4) +
                            Le(2, 2) + Le(16, 2);
    const std::string blocs = fmt + "data" + Le(static_cast<std::uint32_t>(donnees.size()), 4);
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + blocs.size() + donnees.size()), 4) + "WAVE" +
           blocs + donnees;
}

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
        QCOMPARE(Fn_AlsaChargee(), BibliothequeAlsa::Fn_Charge() != nullptr);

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
