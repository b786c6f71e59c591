// The desktop's sound player.
#include "son_alsa.hpp"

#include "son_systeme.hpp"

#include <QApplication>

std::unique_ptr<LecteurSon> Fn_LecteurSonSysteme() {
    return std::make_unique<LecteurSonAlsa>();
}

void LecteurSonAlsa::demarre(const std::string&, Attente, const std::string& octets,
                             const EnteteWav& entete) {
    // Any sound still playing is stopped and its thread joined before this one opens the device.
    m_lecture.reset();
    const BibliothequeAlsa* bibliotheque = alsa();
    if (bibliotheque == nullptr) {
        // No audio library on the machine: no device can ever be opened.
        signaleSortie(true);
        return;
    }
    // Only the sample bytes (debutDonnees for tailleDonnees) are copied for the playing thread,
    // which tells the window through signaleSortie whether a device opened.
    m_lecture = std::make_unique<LectureAlsa>(
        *bibliotheque, entete, octets.substr(entete.debutDonnees, entete.tailleDonnees),
        m_sansSortieDit, [this](bool sansSortie) { signaleSortie(sansSortie); });
}

const BibliothequeAlsa* LecteurSonAlsa::alsa() {
    // The library is looked for once: after a failed load, every later sound goes straight to
    // signaleSortie(true) without trying again.
    if (!m_alsaCherchee) {
        m_alsaCherchee = true;
        m_alsa = BibliothequeAlsa::charge();
    }
    return m_alsa.get();
}

void LecteurSonAlsa::bip(const std::string&, Attente) {
    // A beep also ends a sound still playing.
    m_lecture.reset();
    QApplication::beep();
}
