// The wait for a sound's end: a local event loop that lets repaints and timers
// run but holds the player's clicks and keys until the end.
#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

class QEvent;

class AttenteSansSaisie : public QObject {
public:
    // Returns after `duree`, or sooner only when the application is quitting.
    static void attends(std::chrono::milliseconds duree);

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    AttenteSansSaisie();
    ~AttenteSansSaisie() override;

    struct Retenu {
        QPointer<QObject> cible;
        std::unique_ptr<QEvent> evenement;
    };
    // Input events posted to the application rather than coming from the window
    // system: the loop's ExcludeUserInputEvents does not hold those back.
    std::vector<Retenu> m_retenus;
};
