// The wait for a sound's end.
#include "son_attente.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace {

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

AttenteSansSaisie::AttenteSansSaisie() {
    QCoreApplication::instance()->installEventFilter(this);
}

AttenteSansSaisie::~AttenteSansSaisie() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// A click made while the game is busy is dropped: held until the end, it would
// land on whatever the end puts in its place (a double click on Vérifier would
// press Suite, which appears where Vérifier stood).
bool AttenteSansSaisie::eventFilter(QObject*, QEvent* evenement) {
    return Fn_EstSaisie(evenement->type());
}

void AttenteSansSaisie::attends(std::chrono::milliseconds duree) {
    using Horloge = std::chrono::steady_clock;
    const auto fin = Horloge::now() + duree;
    if (duree <= std::chrono::milliseconds::zero() || !QCoreApplication::instance()) {
        return;
    }
    AttenteSansSaisie retenue;
    QEventLoop boucle;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    // A coarse timer may fire a little early, and the sound's end would be cut.
    minuterie.setTimerType(Qt::PreciseTimer);
    QObject::connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
    for (auto reste = fin - Horloge::now(); reste > Horloge::duration::zero();
         reste = fin - Horloge::now()) {
        minuterie.start(std::chrono::ceil<std::chrono::milliseconds>(reste));
        // Input from the window system is let in, to be dropped by the filter: kept
        // out of the loop, it would wait in the queue and be delivered afterwards.
        boucle.exec();
        if (minuterie.isActive()) {
            return; // the loop was left before its time: the application is quitting
        }
    }
}
