// The scan of a window for a pupil who plays with one switch: at the teacher's pace
// the focus steps by itself through what can be done there, and Space or Enter, which
// switch interfaces send, acts on it as the window's own keys do. The board has its
// own scan, through its keyboard (clavier.hpp); this one serves the windows of
// buttons and lists: the roster, the class choice, the results.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QWidget;

class Balayage : public QObject {
    Q_OBJECT
public:
    // Scans the controls of `controles` (a window, or the surface that holds its
    // controls), every `pas`: its enabled buttons and each name of its lists that can
    // be chosen, in the order of Tab; a name acts as Enter would on it. Nothing while
    // another window is open over it. The scan is a child of `controles`.
    Balayage(QWidget* controles, std::chrono::milliseconds pas);

    // One step: the focus on the next thing to do, from where it stands.
    void avance();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* m_controles;
    QTimer m_pas;
};
