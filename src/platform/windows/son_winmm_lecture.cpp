// The writing of one sound to Windows' default wave output.
#include "son_winmm_lecture.hpp"

#include <QDebug>

#include <chrono>

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace {

// How often the thread looks at its stop request while the sound plays.
constexpr DWORD kPasMs = 5;
// What the device may add to the sound's length before it is given up on.
constexpr auto kMargeFin = std::chrono::seconds(1);

// An event handle closed on every path.
class Evenement {
public:
    Evenement() : m_handle(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~Evenement() {
        if (m_handle) {
            CloseHandle(m_handle);
        }
    }
    Evenement(const Evenement&) = delete;
    Evenement& operator=(const Evenement&) = delete;
    HANDLE handle() const { return m_handle; }

private:
    HANDLE m_handle;
};

} // namespace

LectureWinmm::LectureWinmm(const EnteteWav& entete, std::string echantillons,
                           std::atomic<bool>& sansSortieDit,
                           std::function<void(bool)> signaleSortie)
    : m_entete(entete), m_echantillons(std::move(echantillons)), m_sansSortieDit(sansSortieDit),
      m_signaleSortie(std::move(signaleSortie)),
      m_fil([this](std::stop_token arret) { joue(arret); }) {}

void LectureWinmm::joue(std::stop_token arret) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = m_entete.canaux;
    format.nSamplesPerSec = m_entete.frequence;
    format.wBitsPerSample = m_entete.bits;
    format.nBlockAlign = static_cast<WORD>(m_entete.canaux * (m_entete.bits / 8));
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;

    const Evenement fin;
    HWAVEOUT sortie = nullptr;
    MMRESULT erreur =
        fin.handle() ? waveOutOpen(&sortie, WAVE_MAPPER, &format,
                                   reinterpret_cast<DWORD_PTR>(fin.handle()), 0, CALLBACK_EVENT)
                     : MMSYSERR_NOMEM;
    // Said once: without a device every sound would fail the same way. The window
    // is told each time, so that its sign follows a device plugged in or taken away.
    if (erreur != MMSYSERR_NOERROR && !m_sansSortieDit.exchange(true)) {
        qWarning("Son : pas de sortie audio (waveOut, erreur %u), les sons restent muets.", erreur);
    }
    m_signaleSortie(erreur != MMSYSERR_NOERROR);
    if (erreur != MMSYSERR_NOERROR) {
        return;
    }
    WAVEHDR bloc{};
    bloc.lpData = m_echantillons.data();
    bloc.dwBufferLength = static_cast<DWORD>(m_echantillons.size());
    erreur = waveOutPrepareHeader(sortie, &bloc, sizeof bloc);
    if (erreur == MMSYSERR_NOERROR) {
        erreur = waveOutWrite(sortie, &bloc, sizeof bloc);
    }
    // Bounded: a device that never reports the end must not keep the thread forever.
    const auto limite = std::chrono::steady_clock::now() + m_entete.duree + kMargeFin;
    while (erreur == MMSYSERR_NOERROR && !arret.stop_requested() &&
           (bloc.dwFlags & WHDR_DONE) == 0 && std::chrono::steady_clock::now() < limite) {
        WaitForSingleObject(fin.handle(), kPasMs);
    }
    // Stops what still plays and hands the block back, so that it can be let go.
    waveOutReset(sortie);
    if (bloc.dwFlags & WHDR_PREPARED) {
        waveOutUnprepareHeader(sortie, &bloc, sizeof bloc);
    }
    waveOutClose(sortie);
}
