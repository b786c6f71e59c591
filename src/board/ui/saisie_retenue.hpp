// The pupil's clicks and keys dropped while the board plays what a command asked for
// (a check's marks and sounds, a spoken line): held until the end, they would land on
// whatever the end puts in their place (a double click on Vérifier would press Suite,
// which appears where Vérifier stood). Repaints and timers go on.
#pragma once

#include <QObject>

class QEvent;

class SaisieRetenue : public QObject {
public:
    // Drops the application's input from now on, until destroyed.
    SaisieRetenue();
    ~SaisieRetenue() override;

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;
};
