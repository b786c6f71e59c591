// The game's own windows opened from the roster.
#pragma once

#include "fenetres.hpp"

class FenetresJeu : public Fenetres {
public:
    void ouvrePlateau(QWidget* parent) override;
    void ouvreResultats(QWidget* parent) override;
};
