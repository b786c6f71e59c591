// The keyboard's side of the board window: the board's key for a key pressed, and
// where the blue frame of the keyboard stands.
#pragma once

#include "clavier.hpp"
#include "controles_plateau.hpp"
#include "modele_plateau.hpp"
#include "rangee_plateau.hpp"
#include "scenes_plateau.hpp"

#include <QRect>

#include <optional>

class QWidget;

// The board's key for a Qt key; none for a key the board leaves to the window.
std::optional<Touche> Fn_ToucheDuPlateau(int touche);

// The frame around what the keyboard stands on, on the board's surface, and that
// control; an empty frame and no control where it stands nowhere.
struct CadreClavier {
    QRect cadre;
    QWidget* cible = nullptr;
};
CadreClavier Fn_CadreClavier(const Clavier& clavier, const ModelePlateau& modele,
                             const ControlesPlateau& vues, const RangeePlateau& rangee,
                             const ScenesPlateau& scenes);
