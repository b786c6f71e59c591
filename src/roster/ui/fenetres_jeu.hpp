// The game's own windows opened from the roster.
#pragma once

#include "fenetres.hpp"

class LecteurSon;
class Messages;

class FenetresJeu : public Fenetres {
public:
    FenetresJeu(LecteurSon& son, Messages& messages) : m_son(son), m_messages(messages) {}

    void ouvrePlateau(QWidget* parent) override;
    void ouvreResultats(QWidget* parent) override;

private:
    LecteurSon& m_son;
    Messages& m_messages;
};
