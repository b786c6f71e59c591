// Drawing a picture with one colour see-through: the picture is first rendered
// at the top-left of a white surface, then a rectangle of that rendering is
// copied onto the target, scaled when the rectangles differ, leaving out every
// pixel of the see-through colour.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

inline constexpr QRgb kBlanc = 0xFFFFFFFF;

// The picture drawn at the top-left of a white surface of the given size;
// a missing picture leaves the surface white, so nothing is drawn from it.
QImage Fn_RenduSurBlanc(const QImage& image, QSize taille);

// Copies `source` (a rectangle of `rendu`) into `destination` of `cible`,
// scaling pixel by pixel, and leaves out the pixels of colour `transparente`.
void CopieTransparente(QImage& cible, QRect destination, const QImage& rendu, QRect source,
                       QRgb transparente);
