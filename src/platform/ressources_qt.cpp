// Loading resource pictures.
#include "ressources_qt.hpp"

#include "fichiers.hpp"

#include <QImageReader>

#include <algorithm>

QString Fn_CheminRessource(const std::string& dossier, const std::string& nomFichier) {
    return QString::fromStdString(Fn_CheminFichier(dossier, nomFichier));
}

QPixmap Fn_ImageRessource(const std::string& dossier, const std::string& nomFichier) {
    return QPixmap(Fn_CheminRessource(dossier, nomFichier));
}

QIcon Fn_IconeRessource(const std::string& dossier, const std::string& nomFichier) {
    return QIcon(Fn_CheminRessource(dossier, nomFichier));
}

QIcon Fn_IconeFenetre(const std::string& dossier, const std::string& nomFichier,
                      double ratioPixels) {
    constexpr double kCoteBarre = 48;
    // At a pixel ratio of 2, frames up to 96 pixels a side are kept, and a 256-pixel frame is
    // skipped.
    const double coteMax = kCoteBarre * ratioPixels;
    QImageReader lecteur(Fn_CheminRessource(dossier, nomFichier));
    QIcon icone;
    // jumpToImage fails past the last frame, which ends the loop, and a frame's size is read
    // without decoding it.
    for (int i = 0; lecteur.jumpToImage(i); ++i) {
        const QSize taille = lecteur.size();
        // A frame whose size cannot be told is skipped as well.
        if (taille.isEmpty() || std::max(taille.width(), taille.height()) > coteMax) {
            continue;
        }
        const QImage image = lecteur.read();
        // A frame that fails to decode is left out; with none left, the icon is null.
        if (!image.isNull()) {
            icone.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icone;
}
