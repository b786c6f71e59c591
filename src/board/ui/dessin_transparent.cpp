// The see-through copies of the board.
#include "dessin_transparent.hpp"

#include <QPainter>

// The picture is drawn unscaled at the origin of a white RGB32 surface. A larger picture is
// cropped to the given size, and a smaller one leaves white to its right and below.
QImage Fn_RenduSurBlanc(const QImage& image, QSize taille) {
    QImage rendu(taille, QImage::Format_RGB32);
    rendu.fill(kBlanc);
    if (!image.isNull()) {
        QPainter peintre(&rendu);
        peintre.drawImage(0, 0, image);
    }
    return rendu;
}

// Both the key colour and each read pixel are forced opaque, so alpha never changes the
// comparison. An empty rectangle on either side copies nothing.
void CopieTransparente(QImage& cible, QRect destination, const QImage& rendu, QRect source,
                       QRgb transparente) {
    if (destination.isEmpty() || source.isEmpty()) {
        return;
    }
    const QImage origine = rendu.convertToFormat(QImage::Format_RGB32);
    const QRgb cle = transparente | 0xFF000000;
    for (int y = 0; y < destination.height(); ++y) {
        const int ty = destination.top() + y;
        if (ty < 0 || ty >= cible.height()) {
            continue;
        }
        // Nearest source pixel, as a stretched copy takes it.
        const int sy = source.top() + y * source.height() / destination.height();
        for (int x = 0; x < destination.width(); ++x) {
            const int tx = destination.left() + x;
            const int sx = source.left() + x * source.width() / destination.width();
            // Target pixels outside the target image and source pixels outside the rendering are
            // skipped, not clamped.
            if (tx < 0 || tx >= cible.width() || !origine.valid(sx, sy)) {
                continue;
            }
            const QRgb pixel = origine.pixel(sx, sy) | 0xFF000000;
            if (pixel != cle) {
                cible.setPixel(tx, ty, pixel);
            }
        }
    }
}
