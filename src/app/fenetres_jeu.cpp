// Opening the board and the results window modally.
#include "fenetres_jeu.hpp"

#include "final.hpp"
#include "logique.hpp"

void FenetresJeu::ouvrePlateau(QWidget* parent, const std::string& fichier) {
    Logique plateau(m_son, m_messages, *this, m_horloge, m_dossier, m_chemins, fichier, parent,
                    m_ecran, m_balayage, m_style);
    plateau.exec();
}

void FenetresJeu::ouvreResultats(QWidget* parent) {
    Final resultats(m_chemins, parent, m_style, m_balayage);
    resultats.exec();
}
