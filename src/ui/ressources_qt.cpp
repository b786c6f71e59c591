// Loading resource pictures.
#include "ressources_qt.hpp"

#include "fichiers.hpp"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

// "fa00.bmp" gives "fa00@2x.png", when that file is there.
QString Fn_CheminDouble(const std::string& dossier, const std::string& nomFichier) {
    const auto point = nomFichier.rfind('.');
    const QString chemin = Fn_CheminRessource(dossier, nomFichier.substr(0, point) + "@2x.png");
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

} // namespace

int Fn_Finesse(double pixelsParPoint) {
    return pixelsParPoint >= 1.5 ? 2 : 1;
}

QString Fn_CheminRessource(const std::string& dossier, const std::string& nomFichier) {
    return QString::fromStdString(Fn_CheminFichier(dossier, nomFichier));
}

QString Fn_CheminImage(const std::string& dossier, const std::string& nomFichier, int finesse) {
    if (finesse == 2) {
        if (QString double_ = Fn_CheminDouble(dossier, nomFichier); !double_.isEmpty()) {
            return double_;
        }
    }
    return Fn_CheminRessource(dossier, nomFichier);
}

QPixmap Fn_ImageRessource(const std::string& dossier, const std::string& nomFichier, int finesse) {
    return QPixmap(Fn_CheminImage(dossier, nomFichier, finesse));
}

QIcon Fn_IconeRessource(const std::string& dossier, const std::string& nomFichier) {
    QIcon icone(Fn_CheminRessource(dossier, nomFichier));
    if (const QString double_ = Fn_CheminDouble(dossier, nomFichier); !double_.isEmpty()) {
        icone.addFile(double_);
    }
    return icone;
}

QImage Fn_PixelsRessource(const std::string& dossier, const std::string& nomFichier, int finesse) {
    if (finesse == 2) {
        if (const QString double_ = Fn_CheminDouble(dossier, nomFichier); !double_.isEmpty()) {
            QImage image(double_);
            // Pixels, not points: the board copies them one by one.
            image.setDevicePixelRatio(1.0);
            return image;
        }
    }
    const QImage image(Fn_CheminRessource(dossier, nomFichier));
    if (finesse == 1 || image.isNull()) {
        return image;
    }
    return image.scaled(image.size() * finesse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon Fn_IconeFenetre(const std::string& dossier, const std::string& nomFichier,
                      double ratioPixels) {
    constexpr double kCoteBarre = 48;
    const double coteMax = kCoteBarre * ratioPixels;
    QImageReader lecteur(Fn_CheminRessource(dossier, nomFichier));
    QIcon icone;
    for (int i = 0; lecteur.jumpToImage(i); ++i) {
        const QSize taille = lecteur.size();
        if (taille.isEmpty() || std::max(taille.width(), taille.height()) > coteMax) {
            continue;
        }
        const QImage image = lecteur.read();
        if (!image.isNull()) {
            icone.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icone;
}
