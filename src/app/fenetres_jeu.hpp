// The game's own windows, opened from the roster and from the board.
#pragma once

#include "chemins.hpp"
#include "fenetres.hpp"

class LecteurSon;
class Messages;

class FenetresJeu : public Fenetres {
public:
    FenetresJeu(LecteurSon& son, Messages& messages, const Chemins& chemins)
        : m_son(son), m_messages(messages), m_chemins(chemins) {}

    void ouvrePlateau(QWidget* parent, const std::string& fichier) override;
    void ouvreResultats(QWidget* parent) override;

private:
    LecteurSon& m_son;
    Messages& m_messages;
    const Chemins& m_chemins;
};
