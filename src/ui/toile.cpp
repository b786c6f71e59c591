// A window's controls on a surface drawn to scale.
#include "toile.hpp"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>
#include <cmath>

namespace {

constexpr const char* kNomVue = "Vue_Toile";

// Drawn through a view, the surface is a window of its own for Qt: a screen reader
// would find the controls away from the window they are in. The view holds the
// surface, and the surface says the view holds it.
class AccesVueToile : public QAccessibleWidget {
public:
    explicit AccesVueToile(QGraphicsView* vue) : QAccessibleWidget(vue) {}

    QWidget* toile() const {
        auto* vue = static_cast<QGraphicsView*>(widget());
        if (vue->scene() == nullptr) {
            return nullptr;
        }
        for (QGraphicsItem* element : vue->scene()->items()) {
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(element)) {
                return proxy->widget();
            }
        }
        return nullptr;
    }
    int childCount() const override { return toile() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && toile() != nullptr ? QAccessible::queryAccessibleInterface(toile())
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return enfant != nullptr && enfant->object() == toile() && toile() != nullptr ? 0 : -1;
    }
};

class AccesToile : public QAccessibleWidget {
public:
    explicit AccesToile(QWidget* toile) : QAccessibleWidget(toile) {}

    QAccessibleInterface* parent() const override {
        const QGraphicsProxyWidget* proxy = widget()->graphicsProxyWidget();
        if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty()) {
            return QAccessibleWidget::parent();
        }
        return QAccessible::queryAccessibleInterface(proxy->scene()->views().constFirst());
    }
};

// The surface drawn through a view is a window of Qt's own, which a screen reader
// would list apart from every window of the program: the program lists it no more.
bool Fn_ToileDansUneVue(const QAccessibleInterface* element) {
    const auto* widget = qobject_cast<const QWidget*>(element->object());
    return widget != nullptr && widget->objectName() == QLatin1String(kNomToile) &&
           widget->graphicsProxyWidget() != nullptr;
}

class AccesApplication : public QAccessibleApplication {
public:
    int childCount() const override { return static_cast<int>(fenetres().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto liste = fenetres();
        return index >= 0 && index < static_cast<int>(liste.size())
                   ? liste[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        const auto liste = fenetres();
        const auto trouve = std::find(liste.begin(), liste.end(), enfant);
        return trouve == liste.end() ? -1 : static_cast<int>(trouve - liste.begin());
    }

private:
    std::vector<QAccessibleInterface*> fenetres() const {
        std::vector<QAccessibleInterface*> liste;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            if (QAccessibleInterface* fenetre = QAccessibleApplication::child(i);
                fenetre != nullptr && !Fn_ToileDansUneVue(fenetre)) {
                liste.push_back(fenetre);
            }
        }
        return liste;
    }
};

QAccessibleInterface* Fn_InterfaceToile(const QString&, QObject* objet) {
    if (objet == qApp) {
        return new AccesApplication;
    }
    auto* widget = qobject_cast<QWidget*>(objet);
    if (widget == nullptr) {
        return nullptr;
    }
    if (widget->objectName() == QLatin1String(kNomVue)) {
        // Asked for while the view is made or unmade too, when it is a view no longer.
        auto* vue = qobject_cast<QGraphicsView*>(widget);
        return vue == nullptr ? nullptr : new AccesVueToile(vue);
    }
    if (widget->objectName() == QLatin1String(kNomToile)) {
        return new AccesToile(widget);
    }
    return nullptr;
}

} // namespace

double Fn_EchellePleinEcran(QSize ecran, QSize toile) {
    if (ecran.isEmpty() || toile.isEmpty()) {
        return 1.0;
    }
    const double echelle =
        std::min(double(ecran.width()) / toile.width(), double(ecran.height()) / toile.height());
    // Hundredths, rounded down, so that it always fits.
    return std::floor(echelle * 100.0) / 100.0;
}

double Fn_EchelleAjustee(QSize disponible, QSize fenetre) {
    return std::min(1.0, Fn_EchellePleinEcran(disponible, fenetre));
}

ToileAEchelle::ToileAEchelle(QWidget& fenetre, QWidget* toile, double echelle)
    : QObject(&fenetre), m_fenetre(fenetre), m_toile(toile), m_echelleFenetre(echelle),
      m_echelle(echelle) {
    QAccessible::installFactory(Fn_InterfaceToile);
    m_toile->setObjectName(QLatin1String(kNomToile));
    pose(echelle);
    m_fenetre.installEventFilter(this);
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), &m_fenetre);
    connect(f11, &QShortcut::activated, this, &ToileAEchelle::basculePleinEcran);
}

void ToileAEchelle::basculePleinEcran() {
    // The changes of state come back through eventFilter, as those a window
    // manager makes.
    if (m_fenetre.isFullScreen()) {
        m_fenetre.setWindowState(m_fenetre.windowState() & ~Qt::WindowFullScreen);
        // Back where it stood: a window manager that never saw the window at its
        // own size puts it in a corner.
        if (m_place) {
            m_fenetre.move(*m_place);
        }
        return;
    }
    // Made full screen before it is ever shown, the window comes back to the
    // middle of its screen, where it would have opened.
    m_place = m_fenetre.isVisible()
                  ? m_fenetre.pos()
                  : QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, m_fenetre.size(),
                                        m_fenetre.screen()->availableGeometry())
                        .topLeft();
    // A fixed size would hold the window back from the whole screen.
    m_fenetre.setMinimumSize(0, 0);
    m_fenetre.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_fenetre.setWindowState(m_fenetre.windowState() | Qt::WindowFullScreen);
}

bool ToileAEchelle::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &m_fenetre && evenement->type() == QEvent::WindowStateChange) {
        // The screen's size at once; the window's own once it has taken it.
        pose(m_fenetre.isFullScreen()
                 ? Fn_EchellePleinEcran(m_fenetre.screen()->geometry().size(), m_toile->size())
                 : m_echelleFenetre);
    } else if (objet == &m_fenetre && evenement->type() == QEvent::Resize &&
               m_fenetre.isFullScreen()) {
        pose(Fn_EchellePleinEcran(m_fenetre.size(), m_toile->size()));
    }
    return QObject::eventFilter(objet, evenement);
}

void ToileAEchelle::pose(double echelle) {
    if (m_fenetre.isFullScreen() || echelle != 1.0) {
        poseDansUneVue(echelle);
    } else {
        poseDirectement();
    }
    if (echelle != m_echelle) {
        m_echelle = echelle;
        emit echelleChangee(echelle);
    }
}

// At 1, the surface is the window's own child, as designed.
void ToileAEchelle::poseDirectement() {
    if (m_vue != nullptr || m_toile->parentWidget() != &m_fenetre) {
        // The control that had the keyboard keeps it on the way out of the view.
        QWidget* focus = m_toile->focusWidget();
        if (m_vue != nullptr) {
            // The proxy lets the surface go without deleting it, hidden so that it is
            // never shown as a window of its own; the view takes its scene and the
            // proxy along.
            m_toile->hide();
            m_toile->graphicsProxyWidget()->setWidget(nullptr);
            delete m_vue;
            m_vue = nullptr;
        }
        m_toile->setParent(&m_fenetre);
        m_toile->move(0, 0);
        m_toile->show();
        if (focus != nullptr) {
            focus->setFocus();
        }
    }
    m_fenetre.setFixedSize(m_toile->size());
}

void ToileAEchelle::poseDansUneVue(double echelle) {
    const QSize taille = m_toile->size();
    if (m_vue == nullptr) {
        // The control that has the keyboard keeps it inside the view.
        QWidget* focus = m_toile->focusWidget();
        m_vue = new QGraphicsView(&m_fenetre);
        m_vue->setObjectName(QLatin1String(kNomVue));
        auto* scene = new QGraphicsScene(m_vue);
        // The proxy takes over a surface that has no parent; the scene owns it.
        m_toile->setParent(nullptr);
        scene->addWidget(m_toile);
        scene->setSceneRect(0, 0, taille.width(), taille.height());
        m_vue->setScene(scene);
        m_vue->setFrameShape(QFrame::NoFrame);
        m_vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Pictures smoothed, but their edges left sharp: where two scenes meet between
        // two pixels of the screen, smoothed edges would let a light seam through.
        m_vue->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        m_vue->show();
        m_vue->setFocus();
        if (focus != nullptr) {
            focus->setFocus();
        }
    }
    m_vue->setTransform(QTransform::fromScale(echelle, echelle));
    if (m_fenetre.isFullScreen()) {
        // The surface in the middle of the screen, the view's white around it.
        m_fenetre.setMinimumSize(0, 0);
        m_fenetre.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_vue->setAlignment(Qt::AlignCenter);
        m_vue->setGeometry(m_fenetre.rect());
        return;
    }
    const QSize dessinee(static_cast<int>(std::ceil(taille.width() * echelle)),
                         static_cast<int>(std::ceil(taille.height() * echelle)));
    m_vue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_vue->setGeometry(QRect(QPoint(0, 0), dessinee));
    m_fenetre.setFixedSize(dessinee);
}
