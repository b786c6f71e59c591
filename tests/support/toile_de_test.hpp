// A window drawn to scale, as a test reaches it: the surface of its controls (the
// window's own child, or inside a graphics view when drawn smaller or full
// screen), where a point of a control is drawn in the window, and a mouse or a
// finger landing there.
#pragma once

#include <QPoint>

class QGraphicsView;
class QWidget;

class ToileDeTest {
public:
    explicit ToileDeTest(QWidget& fenetre) : m_fenetre(fenetre) {}

    // The view that draws the surface at scale; null while the surface is the
    // window's own child.
    QGraphicsView* vue() const;
    // The factor the surface is drawn at.
    double echelle() const;
    // The surface that holds the controls.
    QWidget* toile() const;
    // The point of the window where `point` of `controle` is drawn.
    QPoint dansLaFenetre(const QWidget* controle, QPoint point) const;

    // A press, or a press and a release, straight on what is drawn there, with no
    // move of the pointer before it.
    void presse(const QWidget* controle, QPoint point) const;
    void clique(const QWidget* controle, QPoint point) const;
    // A finger's touch there, through Qt's touch screen events, which reach the
    // game as the mouse events Qt makes of them.
    void touche(const QWidget* controle, QPoint point) const;

private:
    QWidget& m_fenetre;
};
