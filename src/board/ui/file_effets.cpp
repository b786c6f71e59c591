// The board's queue of effects.
#include "file_effets.hpp"

#include "saisie_retenue.hpp"

FileEffets::FileEffets(Applique applique, QObject* parent)
    : QObject(parent), m_applique(std::move(applique)) {
    m_attente.setSingleShot(true);
    // A coarse timer may fire a little early, and the sound's end would be cut.
    m_attente.setTimerType(Qt::PreciseTimer);
    connect(&m_attente, &QTimer::timeout, this, &FileEffets::finDAttente);
}

FileEffets::~FileEffets() = default;

void FileEffets::deroule(const std::vector<Effet>& effets) {
    const bool libre = !occupe();
    m_effets.insert(m_effets.end(), effets.begin(), effets.end());
    if (libre) {
        suivant();
    }
}

bool FileEffets::occupe() const {
    return !m_effets.empty() || m_attente.isActive();
}

void FileEffets::vide() {
    m_attente.stop();
    m_effets.clear();
    m_saisieRetenue.reset();
}

// A timer may fire a little early on some systems, and the sound's end would be cut.
void FileEffets::finDAttente() {
    if (const auto reste = m_finAttente - std::chrono::steady_clock::now();
        reste > std::chrono::steady_clock::duration::zero()) {
        m_attente.start(std::chrono::ceil<std::chrono::milliseconds>(reste));
        return;
    }
    suivant();
}

// The effects run in order until one waits for a sound's end: the next runs then,
// from the event loop, the pupil's clicks and keys dropped meanwhile.
void FileEffets::suivant() {
    while (!m_effets.empty()) {
        const Effet effet = m_effets.front();
        m_effets.pop_front();
        if (const auto attente = m_applique(effet); attente.count() > 0) {
            if (!m_saisieRetenue) {
                m_saisieRetenue = std::make_unique<SaisieRetenue>();
            }
            m_finAttente = std::chrono::steady_clock::now() + attente;
            m_attente.start(attente);
            return;
        }
    }
    m_saisieRetenue.reset();
    emit finies();
}
