// The board window's controls, made on its surface in the order they stack (the
// first one lowest), each in its place of kDisposition, with its name, look and
// words; hidden until a level shows them. The window connects them and shows the
// session through them.
#pragma once

#include "clavier.hpp"
#include "dessin_plateau.hpp"
#include "style_texte.hpp"

#include <array>
#include <vector>

class Annonceur;
class Cadre;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class ScorePlateau;
class VueCarte;
class VuePersonnage;
class VueScene;

struct ControlesPlateau {
    QFrame* jauge = nullptr;
    VueCarte* carte = nullptr;
    // The help of the first levels, on the sheet (beside it, larger or spaced).
    QLabel* aide = nullptr;
    std::array<VueScene*, kNombreScenes> fonds{};
    // The row's first box; the level's start makes the others.
    VuePersonnage* premiereBoite = nullptr;
    Cadre* selection = nullptr;
    ScorePlateau* score = nullptr;
    QPushButton* commencer = nullptr;
    QPushButton* verifier = nullptr;
    QPushButton* quitter = nullptr;
    QPushButton* indice = nullptr;
    // The crossed loudspeaker, shown while the sound player finds no output device.
    QLabel* sansSon = nullptr;
    // Says that the class folder is slow to take the pupil's work.
    QLabel* enregistrement = nullptr;
    Cadre* clavier = nullptr;
    // What a screen reader is told of a check, a passed level or a hint.
    Annonceur* annonce = nullptr;

    QPushButton* bouton(BoutonPlateau quel) const;
    // The buttons shown now, in the order they stand on the screen.
    std::vector<BoutonPlateau> boutonsVisibles() const;
};

// The help and the word of a slow save are shown in `style`.
ControlesPlateau Fn_ControlesPlateau(QWidget* toile, const ImagesPlateau& images,
                                     const StyleTexte& style);
