// The scan of a window's buttons and lists.
#include "balayage.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace {

// The next name of `liste` after `ligne` that can be chosen; -1 when none.
int Fn_LigneSuivante(const QListWidget& liste, int ligne) {
    for (int i = ligne + 1; i < liste.count(); ++i) {
        if (liste.item(i)->flags() & Qt::ItemIsEnabled) {
            return i;
        }
    }
    return -1;
}

// What a switch can do something with: a button, or a list with a name to choose.
// A text box needs a keyboard and a text only scrolls.
bool Fn_Balayable(QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)) {
        return false;
    }
    if (auto* liste = qobject_cast<QListWidget*>(widget)) {
        return Fn_LigneSuivante(*liste, -1) >= 0;
    }
    return qobject_cast<QAbstractButton*>(widget) != nullptr;
}

} // namespace

Balayage::Balayage(QWidget* controles, std::chrono::milliseconds pas)
    : QObject(controles), m_controles(controles) {
    setObjectName(QStringLiteral("Balayage"));
    connect(&m_pas, &QTimer::timeout, this, &Balayage::avance);
    m_pas.start(pas);
    // The keys reach the control that has the focus: each is watched.
    for (auto* controle : m_controles->findChildren<QWidget*>()) {
        controle->installEventFilter(this);
    }
}

void Balayage::avance() {
    // A board or the results opened over the roster scan themselves.
    if (const QWidget* modale = QApplication::activeModalWidget();
        modale != nullptr && modale != m_controles->window()) {
        return;
    }
    QWidget* focus = m_controles->focusWidget();
    if (auto* liste = qobject_cast<QListWidget*>(focus)) {
        if (const int suivante = Fn_LigneSuivante(*liste, liste->currentRow()); suivante >= 0) {
            liste->setCurrentRow(suivante);
            return;
        }
    }
    // Round the window's chain of Tab, from the focus, to the next one of ours.
    QWidget* const depart = focus != nullptr ? focus : m_controles;
    QWidget* suivant = depart;
    do {
        suivant = suivant->nextInFocusChain();
    } while (suivant != depart && !(m_controles->isAncestorOf(suivant) && Fn_Balayable(suivant)));
    if (!Fn_Balayable(suivant)) {
        return;
    }
    suivant->setFocus(Qt::TabFocusReason);
    if (auto* liste = qobject_cast<QListWidget*>(suivant)) {
        liste->setCurrentRow(Fn_LigneSuivante(*liste, -1));
    }
}

bool Balayage::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) {
        return false;
    }
    // After each press the pupil has a whole step to see where the focus stands.
    m_pas.start();
    // Space on a list acts on the name, as Enter does; on a button it presses it.
    if (static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Space &&
        qobject_cast<QListWidget*>(objet) != nullptr) {
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(objet, &entree);
        return true;
    }
    return false;
}
