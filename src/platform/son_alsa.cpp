// The desktop's sound player.
#include "son_alsa.hpp"

#include <QApplication>

void LecteurSonAlsa::demarre(const std::string&, Attente, const std::string& octets,
                             const EnteteWav& entete) {
    // The sound still playing, if any, goes before the next one starts.
    m_lecture.reset();
    // Without a library, no playback is made, and the sound stays silent.
    if (const BibliothequeAlsa* alsa = BibliothequeAlsa::Fn_Charge()) {
        m_lecture = std::make_unique<LectureAlsa>(
            *alsa, entete, octets.substr(entete.debutDonnees, entete.tailleDonnees));
    }
}

void LecteurSonAlsa::bip(const std::string&, Attente) {
    // A beep also ends any sound still playing.
    m_lecture.reset();
    QApplication::beep();
}
