// The pupil's input dropped while the board plays.
#include "saisie_retenue.hpp"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Mouse, key, wheel, touch, tablet and context-menu events count as input; any other type, such as
// paints and timers, is let through.
bool Fn_EstSaisie(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

SaisieRetenue::SaisieRetenue() {
    // A filter on the application object sees each event for every object before that object gets
    // it.
    QCoreApplication::instance()->installEventFilter(this);
}

SaisieRetenue::~SaisieRetenue() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SaisieRetenue::eventFilter(QObject*, QEvent* evenement) {
    // Returning true stops the event here, so the input is dropped rather than queued.
    return Fn_EstSaisie(evenement->type());
}
