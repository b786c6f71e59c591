// The board's pictures drawn as the window shows them: a character standing in a
// scene, a character's box in the row, the coded sheet. Each draws into the
// picture of the control that shows it, at the board's finesse; the window only
// says what to draw and where.
#pragma once

#include "geometrie_plateau.hpp"
#include "modele_plateau.hpp"
#include "script_niveau.hpp"

#include <QImage>
#include <QRect>

#include <string>

// The board's pictures from the resource folder (a native path with its final
// separator), with `finesse` pixels for each of the board's own.
struct ImagesPlateau {
    std::string ressources;
    int finesse = 1;

    QImage pixels(const std::string& nom) const;
    // A rectangle of the board's own pixels in the pictures' pixels.
    QRect aLaFinesse(QRect rectangle) const;
    // Scene s's own picture; white where the folder has none.
    QImage scene(int s) const;
};

constexpr QRect Fn_Rect(const Zone& zone) {
    return {zone.x, zone.y, zone.largeur, zone.hauteur};
}

// The character of that letter drawn into `image`, scene s's picture, standing on
// the scene's drop point behind the scene's foreground.
void DessinePersonnage(QImage& image, int scene, char lettre, const ImagesPlateau& images);
// A box of the row: the character's portrait on white.
void PeintBoite(QImage& boite, char lettre, const ImagesPlateau& images);
// The sheet's lines drawn into `carte`, a blank sheet: each line's symbols, a
// character by the portrait of its box in `modele`'s row.
void DessineFiche(QImage& carte, const ScriptNiveau& script, const ModelePlateau& modele,
                  const ImagesPlateau& images);
