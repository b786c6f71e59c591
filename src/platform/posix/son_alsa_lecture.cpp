// The writing of one sound to ALSA's default output.
#include "son_alsa_lecture.hpp"

#include <QDebug>

#include <atomic>
#include <cerrno>

namespace {

// Short enough for a stop to be heard at once, long enough for a busy machine.
constexpr unsigned kLatenceUs = 100'000;
// How often the thread looks at its stop request while the device is full.
constexpr auto kPas = std::chrono::milliseconds(5);

int Fn_FormatAlsa(int bits) {
    switch (bits) {
    case 8:
        return BibliothequeAlsa::kU8;
    case 16:
        return BibliothequeAlsa::kS16;
    case 24:
        return BibliothequeAlsa::kS24Sur3;
    default:
        return BibliothequeAlsa::kS32;
    }
}

} // namespace

LectureAlsa::LectureAlsa(const BibliothequeAlsa& alsa, const EnteteWav& entete,
                         std::string echantillons, std::atomic<bool>& sansSortieDit,
                         std::function<void(bool)> signaleSortie)
    : m_alsa(alsa), m_entete(entete), m_echantillons(std::move(echantillons)),
      m_sansSortieDit(sansSortieDit), m_signaleSortie(std::move(signaleSortie)),
      m_fil([this](std::stop_token arret) { joue(arret); }) {}

void LectureAlsa::joue(std::stop_token arret) const {
    PcmAlsa* pcm = nullptr;
    // Non-blocking: a busy or stuck device must never hold the thread's stop.
    int erreur =
        m_alsa.ouvre(&pcm, "default", BibliothequeAlsa::kSortie, BibliothequeAlsa::kNonBloquant);
    if (erreur >= 0) {
        erreur = m_alsa.regle(pcm, Fn_FormatAlsa(m_entete.bits), BibliothequeAlsa::kEntrelace,
                              m_entete.canaux, m_entete.frequence, 1, kLatenceUs);
    }
    // Said once: without a device every sound would fail the same way. The window
    // is told each time, so that its sign follows a device plugged in or taken away.
    if (erreur < 0 && !m_sansSortieDit.exchange(true)) {
        qWarning("Son : pas de sortie audio (ALSA, erreur %d), les sons restent muets.", erreur);
    }
    m_signaleSortie(erreur < 0);
    if (erreur >= 0) {
        ecritTout(pcm, arret);
        laisseFinir(pcm, arret);
        m_alsa.abandonne(pcm);
    }
    if (pcm) {
        m_alsa.ferme(pcm);
    }
}

void LectureAlsa::ecritTout(PcmAlsa* pcm, const std::stop_token& arret) const {
    const std::size_t octetsParTrame = std::size_t{m_entete.canaux} * (m_entete.bits / 8);
    const std::size_t trames = m_echantillons.size() / octetsParTrame;
    std::size_t ecrites = 0;
    while (ecrites < trames && !arret.stop_requested()) {
        const long n =
            m_alsa.ecrit(pcm, m_echantillons.data() + ecrites * octetsParTrame, trames - ecrites);
        if (n > 0) {
            ecrites += static_cast<std::size_t>(n);
        } else if (n == 0 || n == -EAGAIN) {
            std::this_thread::sleep_for(kPas); // the device is full
        } else if (m_alsa.reprend(pcm, static_cast<int>(n), 1) < 0) {
            return;
        }
    }
}

// Waits until the device has played what it holds. A sound shorter than the
// device's buffer has not started by itself, so it is started here. The wait
// is bounded: a device that never drains must not keep the thread forever.
void LectureAlsa::laisseFinir(PcmAlsa* pcm, const std::stop_token& arret) const {
    m_alsa.lance(pcm);
    const auto limite = std::chrono::steady_clock::now() + m_entete.duree +
                        std::chrono::microseconds(kLatenceUs) + std::chrono::seconds(1);
    long reste = 0;
    while (!arret.stop_requested() && std::chrono::steady_clock::now() < limite &&
           m_alsa.retard(pcm, &reste) >= 0 && reste > 0) {
        std::this_thread::sleep_for(kPas);
    }
}
