// A window's controls on a surface of the game's own pixel size. Where the screen
// is too small for the window (a netbook's 1024 x 600 under a panel and a title
// bar), the surface is shown through a graphics view that draws it smaller and
// maps every click, move and key back onto it: the window places and reads
// everything in its own pixels and never knows about the scale.
#pragma once

#include <QSize>

class QWidget;

// The factor, at most 1, that brings a window of `fenetre` pixels (its frame
// included) inside `disponible`; 1 where it fits, and where `disponible` is empty
// (no screen to fit). Two decimals, rounded down, so that it always fits.
double Fn_EchelleAjustee(QSize disponible, QSize fenetre);

// Puts `toile`, whose fixed size is the window's own, into `fenetre` at `echelle`
// (Fn_EchelleAjustee's), and gives the window its size.
void PoseToile(QWidget& fenetre, QWidget* toile, double echelle);
