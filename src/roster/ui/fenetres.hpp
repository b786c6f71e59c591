// The windows that the roster opens modally, behind an interface so that the
// roster can be tested on its own.
#pragma once

class QWidget;

class Fenetres {
public:
    virtual ~Fenetres() = default;
    // Both return once the window has been closed.
    virtual void ouvrePlateau(QWidget* parent) = 0;
    virtual void ouvreResultats(QWidget* parent) = 0;
};
