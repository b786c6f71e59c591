// Loading resource pictures.
#include "ressources_qt.hpp"

#include "fichiers.hpp"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include <algorithm>

namespace {

// "fa00.bmp" gives "fa00@2x.png", when that file is there.
QString Fn_CheminDouble(const std::string& dossier, const std::string& nomFichier) {
    const auto point = nomFichier.rfind('.');
    const QString chemin = Fn_CheminRessource(dossier, nomFichier.substr(0, point) + "@2x.png");
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

// The bytes of a picture file; empty for anything the game's reader refuses.
QByteArray Fn_OctetsImage(const QString& chemin) {
    const Lecture lu = Fn_LitFichierRegulier(chemin.toStdString(), kGenreImage);
    return QByteArray(lu.octets.data(), static_cast<qsizetype>(lu.octets.size()));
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

QImage Fn_LitImage(const QString& chemin) {
    QImage image = QImage::fromData(Fn_OctetsImage(chemin));
    // What Qt's reader does from a file's name: a picture drawn at twice the size
    // shows at the size of the plain one.
    if (!image.isNull() && chemin.contains(QStringLiteral("@2x."))) {
        image.setDevicePixelRatio(2.0);
    }
    return image;
}

QPixmap Fn_ImageRessource(const std::string& dossier, const std::string& nomFichier, int finesse) {
    // Through Qt's pixmap cache, keyed as Qt keys a file's picture: by its path, date
    // and size. A window that opens again and again in a game decodes it once.
    const QString chemin = Fn_CheminImage(dossier, nomFichier, finesse);
    const QFileInfo fichier(chemin);
    const QString cle = QStringLiteral("zapelo:%1:%2:%3")
                            .arg(chemin)
                            .arg(fichier.lastModified().toMSecsSinceEpoch())
                            .arg(fichier.size());
    QPixmap pixmap;
    if (!QPixmapCache::find(cle, &pixmap)) {
        pixmap = QPixmap::fromImage(Fn_LitImage(chemin));
        if (!pixmap.isNull()) {
            QPixmapCache::insert(cle, pixmap);
        }
    }
    return pixmap;
}

QIcon Fn_IconeRessource(const std::string& dossier, const std::string& nomFichier) {
    QIcon icone;
    for (const QString& chemin :
         {Fn_CheminRessource(dossier, nomFichier), Fn_CheminDouble(dossier, nomFichier)}) {
        if (const QImage image = chemin.isEmpty() ? QImage() : Fn_LitImage(chemin);
            !image.isNull()) {
            icone.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icone;
}

QImage Fn_PixelsRessource(const std::string& dossier, const std::string& nomFichier, int finesse) {
    if (finesse == 2) {
        if (const QString double_ = Fn_CheminDouble(dossier, nomFichier); !double_.isEmpty()) {
            QImage image = Fn_LitImage(double_);
            // Pixels, not points: the board copies them one by one.
            image.setDevicePixelRatio(1.0);
            return image;
        }
    }
    const QImage image = Fn_LitImage(Fn_CheminRessource(dossier, nomFichier));
    if (finesse == 1 || image.isNull()) {
        return image;
    }
    return image.scaled(image.size() * finesse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon Fn_IconeFenetre(const std::string& dossier, const std::string& nomFichier,
                      double ratioPixels) {
    constexpr double kCoteBarre = 48;
    const double coteMax = kCoteBarre * ratioPixels;
    QByteArray octets = Fn_OctetsImage(Fn_CheminRessource(dossier, nomFichier));
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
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
