// A window's controls on a surface of the game's own pixel size, drawn to scale.
// Where the screen is too small for the window (a netbook's 1024 x 600 under a
// panel and a title bar), the surface is drawn smaller; full screen (F11), on a
// classroom's whiteboard or projector, it is drawn as large as the screen holds.
// Either way a graphics view draws it and maps every click, move, touch and key
// back onto it: the window places and reads everything in its own pixels and
// never knows about the scale.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class QGraphicsView;
class QWidget;

// The factor, at most 1, that brings a window of `fenetre` pixels (its frame
// included) inside `disponible`; 1 where it fits, and where `disponible` is empty
// (no screen to fit). Two decimals, rounded down, so that it always fits.
double Fn_EchelleAjustee(QSize disponible, QSize fenetre);

// The largest factor, in hundredths, at which a surface of `toile` pixels fits
// whole inside a screen of `ecran`: above 1 on a large screen, below 1 on a small
// one; 1 where either is empty.
double Fn_EchellePleinEcran(QSize ecran, QSize toile);

// The surface's name, for the tests and for a screen reader's view of it.
inline constexpr const char* kNomToile = "Toile";

class ToileAEchelle : public QObject {
    Q_OBJECT
public:
    // Puts `toile`, whose fixed size is the window's own, into `fenetre` at
    // `echelle` (Fn_EchelleAjustee's), and gives the window its fixed size. F11 in
    // the window switches it to full screen and back.
    ToileAEchelle(QWidget& fenetre, QWidget* toile, double echelle);

    // The factor the surface is drawn at now.
    double echelle() const { return m_echelle; }
    // Full screen, the surface as large as the screen holds; or back to the
    // window's fixed size and its factor.
    void basculePleinEcran();

signals:
    // The surface is drawn at another factor: a window that draws its pictures
    // pixel by pixel takes them at the finesse of that factor.
    void echelleChangee(double echelle);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void pose(double echelle);
    void poseDirectement();
    void poseDansUneVue(double echelle);

    QWidget& m_fenetre;
    QWidget* m_toile;
    // The factor of the window at its fixed size.
    const double m_echelleFenetre;
    double m_echelle;
    // Only while the surface is drawn at another factor than 1, or full screen.
    QGraphicsView* m_vue = nullptr;
    // Where the window stood before F11 made it full screen.
    std::optional<QPoint> m_place;
};
