// The game's windows that open one another modally, behind an interface: the
// composition root gives the real ones, and the roster and the board can each be
// tested on their own.
#pragma once

#include <string>

class QWidget;

class Fenetres {
public:
    virtual ~Fenetres() = default;
    // Both return once the window has been closed.
    // The board, for the player whose record has that Windows-1252 file name.
    virtual void ouvrePlateau(QWidget* parent, const std::string& fichier) = 0;
    virtual void ouvreResultats(QWidget* parent) = 0;
};
