// The controls every window of the game makes the same way: positions given in
// twips, the white picture button and the white symbol button.
#pragma once

#include <QRect>
#include <QString>

class QIcon;
class QPushButton;
class QWidget;

// The windows' layouts are given in twips; the screens served have 15 twips to the pixel.
constexpr int Px(int twips) {
    return twips / 15;
}

constexpr QRect Rect(int gauche, int haut, int largeur, int hauteur) {
    return {Px(gauche), Px(haut), Px(largeur), Px(hauteur)};
}

// A button showing a picture on white, named `nom` for the tests and for the
// design, with its tool tip, which a screen reader says, at `place` in its
// parent's pixels.
QPushButton* Fn_BoutonImage(QWidget* parent, const QString& nom, const QString& bulle,
                            const QIcon& image, QRect place);

// A button showing a symbol of DejaVu Sans on white, framed in blue while it has the
// focus; a screen reader says its tool tip.
QPushButton* Fn_BoutonSymbole(QWidget* parent, const QString& nom, const QString& symbole,
                              const QString& bulle);
