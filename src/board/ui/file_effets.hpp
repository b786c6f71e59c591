// The effects of the pupil's commands, run in order: each one shown or played by the
// window, the next one once the wait it asks for is over, from the event loop. The
// pupil's clicks and keys are dropped while one waits (SaisieRetenue).
#pragma once

#include "effet.hpp"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class SaisieRetenue;

class FileEffets : public QObject {
    Q_OBJECT
public:
    // Shows or plays one effect; how long the next one waits.
    using Applique = std::function<std::chrono::milliseconds(const Effet&)>;

    FileEffets(Applique applique, QObject* parent);
    ~FileEffets() override;

    // Runs `effets` after those still to run.
    void deroule(const std::vector<Effet>& effets);
    // Effects are still to run, or the last one's wait is not over.
    bool occupe() const;
    // Drops what was still to run.
    void vide();

signals:
    // The last effect has run and its wait is over.
    void finies();

private:
    void suivant();
    void finDAttente();

    Applique m_applique;
    std::deque<Effet> m_effets;
    QTimer m_attente;
    std::chrono::steady_clock::time_point m_finAttente;
    std::unique_ptr<SaisieRetenue> m_saisieRetenue;
};
