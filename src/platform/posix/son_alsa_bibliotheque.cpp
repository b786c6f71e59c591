// The loading of the system's ALSA library.
#include "son_alsa_bibliotheque.hpp"

#include <QDebug>

namespace {

// The library reports its failures on stderr in its own words; on a machine
// without an audio device that would be a line for every sound.
void IgnoreErreur(const char*, int, const char*, int, const char*, ...) {}

template <typename Fonction>
bool Resout(QLibrary& bibliotheque, const char* nom, Fonction& fonction) {
    fonction = reinterpret_cast<Fonction>(bibliotheque.resolve(nom));
    return fonction != nullptr;
}

} // namespace

std::unique_ptr<BibliothequeAlsa> BibliothequeAlsa::charge() {
    std::unique_ptr<BibliothequeAlsa> bibliotheque(new BibliothequeAlsa);
    if (bibliotheque->resout()) {
        return bibliotheque;
    }
    qWarning("Son : pas de bibliothèque ALSA (%s), les sons restent muets.",
             qUtf8Printable(bibliotheque->m_bibliotheque.errorString()));
    return nullptr;
}

bool BibliothequeAlsa::resout() {
    m_bibliotheque.setFileNameAndVersion(QStringLiteral("asound"), 2);
    if (!m_bibliotheque.load()) {
        return false;
    }
    using GestionErreurs = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*fixeGestionErreurs)(GestionErreurs) = nullptr;
    if (Resout(m_bibliotheque, "snd_lib_error_set_handler", fixeGestionErreurs)) {
        fixeGestionErreurs(&IgnoreErreur);
    }
    return Resout(m_bibliotheque, "snd_pcm_open", ouvre) &&
           Resout(m_bibliotheque, "snd_pcm_set_params", regle) &&
           Resout(m_bibliotheque, "snd_pcm_writei", ecrit) &&
           Resout(m_bibliotheque, "snd_pcm_recover", reprend) &&
           Resout(m_bibliotheque, "snd_pcm_start", lance) &&
           Resout(m_bibliotheque, "snd_pcm_delay", retard) &&
           Resout(m_bibliotheque, "snd_pcm_drop", abandonne) &&
           Resout(m_bibliotheque, "snd_pcm_close", ferme);
}
