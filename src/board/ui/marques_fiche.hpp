// Beside the sheet's lines, the check's marks (a tick for a line that holds, a cross
// for one that does not, blinking as the board model says), and around them the
// orange frames of the lines a hint points at.
#pragma once

#include "modele_plateau.hpp"

#include <array>
#include <string>

class Cadre;
class QLabel;
class QWidget;

class MarquesFiche {
public:
    // The frames and marks stand on `toile`, the board's surface; the marks' pictures
    // come from the resource folder `ressources`.
    MarquesFiche(QWidget* toile, std::string ressources);

    // The marks of lines 1 to `derniere` as `modele` holds them, their pictures at
    // that finesse; the others as if the sheet had none yet.
    void montre(const ModelePlateau& modele, int derniere, int finesse);
    // The frames of the lines a hint points at in `modele`.
    void encadre(const ModelePlateau& modele);
    // At another finesse: every mark's picture is loaded again at the next showing.
    void oublieImages() { m_montrees.fill(Marque::Aucune); }

private:
    std::string m_ressources;
    std::array<Cadre*, kLignesParFiche> m_cadres{};
    std::array<QLabel*, kLignesParFiche> m_images{};
    std::array<Marque, kLignesParFiche> m_montrees{};
};
