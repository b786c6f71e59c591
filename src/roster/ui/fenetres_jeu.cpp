// Opening the board and the results window modally.
#include "fenetres_jeu.hpp"

#include "final.hpp"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void FenetresJeu::ouvrePlateau(QWidget* parent) {
    // The board is not built yet: say so plainly rather than open an empty window.
    QDialog attente(parent);
    attente.setObjectName(QStringLiteral("logique"));
    attente.setWindowTitle(QStringLiteral("Zapelo"));
    auto* disposition = new QVBoxLayout(&attente);
    disposition->addWidget(
        new QLabel(QStringLiteral("Le plateau de jeu n'est pas encore là."), &attente));
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), &attente);
    disposition->addWidget(fermer);
    QObject::connect(fermer, &QPushButton::clicked, &attente, &QDialog::accept);
    attente.exec();
}

void FenetresJeu::ouvreResultats(QWidget* parent) {
    Final resultats(parent);
    resultats.exec();
}
