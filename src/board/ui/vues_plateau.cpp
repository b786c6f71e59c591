// The picture widgets of the board.
#include "vues_plateau.hpp"

#include "acces.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kJaune(255, 255, 0);
const QColor kFondCarte(240, 255, 255);
// The scenes a level leaves out show through a mist of the window's own white.
const QColor kVoile(255, 255, 255, 175);
// The outer diameter of the drop marker's ring, in widget units.
constexpr int kCotePointeur = 130;
// A hint's cross: grey, edged with white so that it shows on bark and on leaves.
const QColor kGrisCroix(120, 120, 120);
const QColor kBordCroix(255, 255, 255, 200);
// How far the cross's ends sit in from each edge: on a 180-unit scene the strokes run from 50 to
// 130.
constexpr int kMargeCroix = 50;

} // namespace

namespace {

// An image of `taille` points at that finesse, filled.
QImage Fn_ImageFine(QSize taille, int finesse, const QColor& couleur) {
    // The physical size is the logical size times finesse, and the pixel ratio makes QPainter draw
    // the image back at the logical size; for example, 180×180 at finesse 2 is a 360×360 image
    // shown in 180×180.
    QImage image(taille * finesse, QImage::Format_RGB32);
    image.setDevicePixelRatio(finesse);
    image.fill(couleur);
    return image;
}

} // namespace

VueScene::VueScene(int index, int finesse, QWidget* parent)
    : QWidget(parent), m_index(index), m_finesse(finesse) {
    setObjectName(QStringLiteral("Fond(%1)").arg(index));
    // Tracking is on so that survolee fires on a move with no button held.
    setMouseTracking(true);
    m_image = Fn_ImageFine({180, 180}, finesse, Qt::white);
    setFixedSize(180, 180);
}

void VueScene::setImage(const QImage& image) {
    // Converted so that any source image draws at this widget's finesse.
    m_image = enPixels(image);
    update();
}

void VueScene::setFinesse(int finesse) {
    m_finesse = finesse;
    // The finesse is kept for later enPixels calls, and the blank picture waits for the board to
    // draw the scene again.
    m_image = Fn_ImageFine(size(), finesse, Qt::white);
    update();
}

void VueScene::setPointeurVisible(bool visible) {
    change(m_pointeurVisible, visible);
}

void VueScene::setVoile(bool voile) {
    change(m_voile, voile);
}

void VueScene::setBarree(bool barree) {
    change(m_barree, barree);
}

void VueScene::setFondSeul(const QImage& fond) {
    m_fondSeul = fond.isNull() ? QImage() : enPixels(fond);
    // Starting or ending a blink shows the drawn picture first.
    m_personnageCache = false;
    update();
}

void VueScene::setPersonnageCache(bool cache) {
    change(m_personnageCache, cache);
}

QImage VueScene::enPixels(const QImage& image) const {
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Without the ratio, a picture at finesse 2 would be drawn at twice the widget's size.
    pixels.setDevicePixelRatio(m_finesse);
    return pixels;
}

// Repaints only when the look changes: the blink sets the same values every 300 ms.
void VueScene::change(bool& etat, bool valeur) {
    if (etat != valeur) {
        etat = valeur;
        update();
    }
}

void VueScene::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // The scene's own picture replaces the drawn one only in a blink's hidden half, and only while
    // a background is set.
    peintre.drawImage(0, 0, m_personnageCache && !m_fondSeul.isNull() ? m_fondSeul : m_image);
    if (m_voile) {
        peintre.fillRect(rect(), kVoile);
    }
    // The layers go in this order: picture, veil, cross, then marker.
    peintre.setRenderHint(QPainter::Antialiasing);
    if (m_barree) {
        const QRectF croix =
            QRectF(rect()).adjusted(kMargeCroix, kMargeCroix, -kMargeCroix, -kMargeCroix);
        // The white 16-unit stroke goes first and the grey 10-unit one over it, which leaves a
        // 3-unit white edge on each side.
        for (const QPen& trait : {QPen(kBordCroix, 16, Qt::SolidLine, Qt::RoundCap),
                                  QPen(kGrisCroix, 10, Qt::SolidLine, Qt::RoundCap)}) {
            peintre.setPen(trait);
            peintre.drawLine(croix.topLeft(), croix.bottomRight());
            peintre.drawLine(croix.topRight(), croix.bottomLeft());
        }
    }
    if (!m_pointeurVisible) {
        return;
    }
    peintre.setPen(QPen(kJaune, 5));
    // Centres the ring: on a 180-unit scene the margin is (180 − 130) / 2 = 25.
    const int marge = (width() - kCotePointeur) / 2;
    // Inset by half the 5-unit pen so the stroke's outer edge lies on the 130-unit circle: the
    // rectangle spans 27.5 to 152.5, and the stroke spans 25 to 155.
    peintre.drawEllipse(QRectF(marge + 2.5, marge + 2.5, kCotePointeur - 5, kCotePointeur - 5));
}

void VueScene::mouseMoveEvent(QMouseEvent* evenement) {
    // Accepted so that the event does not go on to the parent.
    evenement->accept();
    emit survolee(m_index);
}

void VueScene::mousePressEvent(QMouseEvent* evenement) {
    evenement->accept();
    emit pressee(m_index);
}

VuePersonnage::VuePersonnage(int index, int finesse, QWidget* parent)
    : QWidget(parent), m_index(index) {
    setObjectName(QStringLiteral("Personnage(%1)").arg(index));
    m_image = Fn_ImageFine({72, 72}, finesse, Qt::white);
    setFixedSize(72, 72);
}

void VuePersonnage::setFinesse(int finesse) {
    m_image = Fn_ImageFine(size(), finesse, Qt::white);
    update();
}

void VuePersonnage::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, m_image);
}

// Taken, so that the release comes back here even through a scaled board's view.
void VuePersonnage::mousePressEvent(QMouseEvent* evenement) {
    evenement->accept();
}

void VuePersonnage::mouseReleaseEvent(QMouseEvent* evenement) {
    // Only a release inside the box counts, so sliding off before letting go cancels the pick.
    if (rect().contains(evenement->position().toPoint())) {
        emit clique(m_index);
    }
}

VueCarte::VueCarte(int finesse, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Carte"));
    setMouseTracking(true);
    m_image = Fn_ImageFine({161, 537}, finesse, kFondCarte);
    setFixedSize(161, 537);
}

void VueCarte::efface() {
    // The sheet is cleared in place at its current finesse.
    m_image.fill(kFondCarte);
    update();
}

void VueCarte::setFinesse(int finesse) {
    m_image = Fn_ImageFine(size(), finesse, kFondCarte);
    update();
}

void VueCarte::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, m_image);
}

void VueCarte::mouseMoveEvent(QMouseEvent* evenement) {
    evenement->accept();
    // The y is in the sheet's own units, cut to an integer.
    emit survolee(static_cast<int>(evenement->position().y()));
}

void VueCarte::mousePressEvent(QMouseEvent* evenement) {
    evenement->accept();
    emit pressee(static_cast<int>(evenement->position().y()));
}

Cadre::Cadre(QColor couleur, int epaisseur, int arrondi, QWidget* parent, Qt::PenStyle trait)
    : QWidget(parent), m_couleur(couleur), m_epaisseur(epaisseur), m_arrondi(arrondi),
      m_trait(trait) {
    // Clicks pass through to whatever lies under the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // What a frame shows (the pick, the keyboard, a hint's lines) is in the names of
    // what it frames.
    MasqueAuLecteur(this);
}

void Cadre::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(m_couleur, m_epaisseur, m_trait));
    // Inset by half the pen width so the whole stroke stays inside the widget; a 4-unit frame's
    // path sits 2 units in.
    const qreal demi = m_epaisseur / 2.0;
    peintre.drawRoundedRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi), m_arrondi,
                            m_arrondi);
}
