// The wait for a sound's end: a local event loop that lets repaints and timers
// run and drops the player's clicks and keys meanwhile.
#pragma once

#include <QObject>

#include <chrono>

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
};
