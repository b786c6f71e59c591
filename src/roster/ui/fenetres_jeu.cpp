// Opening the board and the results window modally.
#include "fenetres_jeu.hpp"

#include "final.hpp"
#include "logique.hpp"

void FenetresJeu::ouvrePlateau(QWidget* parent) {
    Logique plateau(m_son, m_messages, parent);
    plateau.exec();
}

void FenetresJeu::ouvreResultats(QWidget* parent) {
    Final resultats(parent);
    resultats.exec();
}
