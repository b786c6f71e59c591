// A window drawn to scale, as a test reaches it.
#include "toile_de_test.hpp"

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>

QGraphicsView* ToileDeTest::vue() const {
    // An empty name matches any name; only direct children are searched, so a view deeper among
    // the controls is not taken.
    return m_fenetre.findChild<QGraphicsView*>(QString(), Qt::FindDirectChildrenOnly);
}

double ToileDeTest::echelle() const {
    const auto* v = vue();
    // The horizontal factor stands for both axes: a surface drawn at half size gives 0.5; with no
    // view, 1.0.
    return v == nullptr ? 1.0 : v->transform().m11();
}

QWidget* ToileDeTest::toile() const {
    if (const auto* v = vue()) {
        // The proxy with no parent item holds the surface; proxies nested under it are skipped.
        for (QGraphicsItem* element : v->scene()->items()) {
            if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(element);
                proxy != nullptr && proxy->parentItem() == nullptr) {
                return proxy->widget();
            }
        }
        return nullptr;
    }
    return m_fenetre.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QPoint ToileDeTest::dansLaFenetre(const QWidget* controle, QPoint point) const {
    const QPoint surLaToile = controle->mapTo(toile(), point);
    if (const auto* v = vue()) {
        // Surface coordinates are used as scene coordinates, then mapped through the view's scale
        // into its viewport and on into the window.
        return v->viewport()->mapTo(&m_fenetre, v->mapFromScene(QPointF(surLaToile)));
    }
    return toile()->mapTo(&m_fenetre, surLaToile);
}

void ToileDeTest::presse(const QWidget* controle, QPoint point) const {
    const QPoint p = dansLaFenetre(controle, point);
    // The deepest widget drawn at that point, such as the view's viewport, gets the press, as it
    // would get a real one.
    QWidget* dessous = m_fenetre.childAt(p);
    QTest::mousePress(dessous, Qt::LeftButton, {}, dessous->mapFrom(&m_fenetre, p));
}

void ToileDeTest::clique(const QWidget* controle, QPoint point) const {
    const QPoint p = dansLaFenetre(controle, point);
    QWidget* dessous = m_fenetre.childAt(p);
    QTest::mouseClick(dessous, Qt::LeftButton, {}, dessous->mapFrom(&m_fenetre, p));
}

void ToileDeTest::touche(const QWidget* controle, QPoint point) const {
    // One touch device is made for the whole run and reused.
    static QPointingDevice* const ecranTactile = QTest::createTouchDevice();
    const QPoint p = dansLaFenetre(controle, point);
    // Each sequence is sent when its temporary is destroyed, so the press goes out before the
    // release.
    QTest::touchEvent(&m_fenetre, ecranTactile).press(0, p, &m_fenetre);
    QTest::touchEvent(&m_fenetre, ecranTactile).release(0, p, &m_fenetre);
}
