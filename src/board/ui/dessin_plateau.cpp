// The board's pictures: characters in scenes, the row's boxes, the sheet.
#include "dessin_plateau.hpp"

#include "dessin_transparent.hpp"
#include "regles_plateau.hpp"
#include "ressources_qt.hpp"

#include <QPainter>

#include <cmath>
#include <map>

namespace {

constexpr QRect kCarreScene(0, 0, kCoteScene, kCoteScene);
// A portrait is the top-left square of a character's picture.
constexpr int kCotePortrait = 100;

std::string Fn_NomScene(int s) {
    return "fa" + std::string(s < 10 ? "0" : "") + std::to_string(s) + ".bmp";
}

std::string Fn_NomPersonnage(char lettre) {
    return std::string(1, lettre) + ".bmp";
}

// A portrait shrunk from 100 to 43 pixels by taking the nearest pixel loses whole
// rows and columns and shows stairs along its edges; shrunk smoothly, with white
// see-through, its edges blend into the sheet's colour.
QImage Fn_Portrait(char lettre, const ImagesPlateau& images) {
    QImage image = Fn_RenduSurBlanc(images.pixels(Fn_NomPersonnage(lettre)),
                                    images.aLaFinesse({0, 0, kCotePortrait, kCotePortrait}).size())
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((ligne[x] | 0xFF000000) == kBlanc) {
                ligne[x] = 0;
            }
        }
    }
    const int cote = kDisposition.coteSymbole;
    QImage petit = image.scaled(images.aLaFinesse({0, 0, cote, cote}).size(), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    // Drawn on the sheet pixel for pixel, at its finesse.
    petit.setDevicePixelRatio(images.finesse);
    return petit;
}

} // namespace

QImage ImagesPlateau::pixels(const std::string& nom) const {
    return Fn_PixelsRessource(ressources, nom, finesse);
}

QRect ImagesPlateau::aLaFinesse(QRect rectangle) const {
    return {rectangle.topLeft() * finesse, rectangle.size() * finesse};
}

QImage ImagesPlateau::scene(int s) const {
    QImage image = pixels(Fn_NomScene(s));
    if (image.isNull()) {
        image = QImage(QSize(kCoteScene, kCoteScene) * finesse, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image;
}

void DessinePersonnage(QImage& image, int scene, char lettre, const ImagesPlateau& images) {
    const PointChaud decalage = Fn_PointChaud(lettre);
    const QRgb centre = image.pixel(QPoint(kCoteScene / 2, kCoteScene / 2) * images.finesse);
    const QRect carre = images.aLaFinesse(kCarreScene);
    const QImage personnage =
        Fn_RenduSurBlanc(images.pixels(Fn_NomPersonnage(lettre)), carre.size());
    const PointDeChute chute = Fn_PointDeChute(scene);
    CopieTransparente(image,
                      images.aLaFinesse({chute.x - decalage.decalageX, chute.y + decalage.decalageY,
                                         kCoteCellule, kCoteCellule}),
                      personnage, images.aLaFinesse({0, 0, kCoteCellule, kCoteCellule}), kBlanc);
    if (Fn_SceneAAvantPlan(scene)) {
        CopieTransparente(image, carre, Fn_RenduSurBlanc(images.scene(scene), carre.size()), carre,
                          centre);
    }
    if (scene == kSceneAvecPiece) {
        const QImage piece = Fn_RenduSurBlanc(images.pixels(kFichierPiece), carre.size());
        CopieTransparente(image,
                          images.aLaFinesse({kPieceX, kPieceY, kPieceLargeur, kPieceHauteur}),
                          piece, images.aLaFinesse({0, 0, kPieceLargeur, kPieceHauteur}), kBlanc);
    }
}

void PeintBoite(QImage& boite, char lettre, const ImagesPlateau& images) {
    boite.fill(Qt::white);
    const QImage rendu = Fn_RenduSurBlanc(images.pixels(Fn_NomPersonnage(lettre)),
                                          images.aLaFinesse(kCarreScene).size());
    const int cote = kDisposition.boite.largeur;
    CopieTransparente(boite, images.aLaFinesse({0, 0, cote, cote}), rendu,
                      images.aLaFinesse({0, 0, kCotePortrait, kCotePortrait}), kBlanc);
}

// Each character's portrait is shrunk once per sheet, however many lines name it.
void DessineFiche(QImage& carte, const ScriptNiveau& script, const ModelePlateau& modele,
                  const ImagesPlateau& images) {
    const DispositionPlateau& d = kDisposition;
    std::map<char, QImage> portraits;
    int y = d.margeFiche;
    for (const LigneFiche& ligne : script.lignes) {
        if (ligne.groupe.empty()) {
            continue;
        }
        int x = d.margeFiche;
        for (const char c : ligne.symboles) {
            if (!Fn_EstPersonnage(c)) {
                // A relation, centred on the row, in the sheet's own pixels at its finesse.
                const QImage symbole = images.pixels(std::string(1, c) + ".bmp");
                const int decalage = static_cast<int>(
                    std::nearbyint((d.coteSymbole * images.finesse - symbole.height()) / 2.0));
                CopieTransparente(
                    carte, {QPoint(x, y) * images.finesse + QPoint(0, decalage), symbole.size()},
                    symbole, symbole.rect(), kBlanc);
                x += symbole.width() / images.finesse;
                continue;
            }
            // The portrait of the character's box: box 0's for a letter outside the cast.
            if (const int k = modele.Fn_IndicePersonnage(c); k < modele.nombreBoites()) {
                const char lettre = modele.lettre(k);
                auto trouve = portraits.find(lettre);
                if (trouve == portraits.end()) {
                    trouve = portraits.emplace(lettre, Fn_Portrait(lettre, images)).first;
                }
                QPainter(&carte).drawImage(QPoint(x, y), trouve->second);
            }
            x += d.coteSymbole;
        }
        y += d.pasLignes;
    }
}
