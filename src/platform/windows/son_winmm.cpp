// The Windows sound player.
#include "son_winmm.hpp"

#include "son_systeme.hpp"

#include <QApplication>

std::unique_ptr<LecteurSon> Fn_LecteurSonSysteme() {
    return std::make_unique<LecteurSonWinmm>();
}

void LecteurSonWinmm::demarre(const std::string&, Attente, const std::string& octets,
                              const EnteteWav& entete) {
    // The old sound is reset first, so its thread is stopped and joined before the new one opens
    // the device. A plain assignment would start the new thread while the old one still plays.
    m_lecture.reset();
    m_lecture = std::make_unique<LectureWinmm>(
        entete, octets.substr(entete.debutDonnees, entete.tailleDonnees), m_sansSortieDit,
        [this](bool sansSortie) { signaleSortie(sansSortie); });
}

void LecteurSonWinmm::bip(const std::string&, Attente) {
    // A beep also stops the sound still playing, and it reports no output state.
    m_lecture.reset();
    QApplication::beep();
}
