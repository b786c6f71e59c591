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
    // Posted again in their order, they reach their widgets once the wait is over.
    for (auto& retenu : m_retenus) {
        if (retenu.cible) {
            QCoreApplication::postEvent(retenu.cible, retenu.evenement.release());
        }
    }
}

bool AttenteSansSaisie::eventFilter(QObject* cible, QEvent* evenement) {
    if (!Fn_EstSaisie(evenement->type())) {
        return false;
    }
    m_retenus.push_back({cible, std::unique_ptr<QEvent>(evenement->clone())});
    return true;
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
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
        if (minuterie.isActive()) {
            return; // the loop was left before its time: the application is quitting
        }
    }
}
