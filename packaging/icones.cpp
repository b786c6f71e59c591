// zapelo-icones: writes each frame of a program's icon (ressources/zapelo.ico,
// ressources/zapelo-suivi.ico) as a PNG of the desktop's icon theme, named after the
// icon's file, DOSSIER/NxN/apps/zapelo.png, so that the menus show the same picture
// as the program's windows.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage : zapelo-icones ICONE.ico DOSSIER\n");
        return 2;
    }
    QImageReader lecteur(QString::fromLocal8Bit(argv[1]), "ico");
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    const QString nom = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName() + ".png";
    int ecrites = 0;
    for (int i = 0; i < lecteur.imageCount(); ++i) {
        if (!lecteur.jumpToImage(i)) {
            break;
        }
        const QImage image = lecteur.read();
        // The theme wants square icons of its usual sizes only.
        if (image.isNull() || image.width() != image.height() || image.width() < 16) {
            continue;
        }
        const QString taille = QStringLiteral("%1x%1").arg(image.width());
        const QString sortie = dossier + "/" + taille + "/apps";
        if (!QDir().mkpath(sortie) || !image.save(sortie + "/" + nom, "PNG")) {
            std::fprintf(stderr, "zapelo-icones : impossible d'écrire %s\n", qPrintable(sortie));
            return 3;
        }
        ++ecrites;
    }
    if (ecrites == 0) {
        std::fprintf(stderr, "zapelo-icones : aucune image lisible dans %s\n", argv[1]);
        return 3;
    }
    return 0;
}
