// The picture widgets of the board.
#include "vues_plateau.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kJaune(255, 255, 0);
const QColor kFondCarte(240, 255, 255);
// The scenes a level leaves out show through a mist of the window's own white.
const QColor kVoile(255, 255, 255, 175);
constexpr int kCotePointeur = 130;

} // namespace

namespace {

// An image of `taille` points at that finesse, filled.
QImage Fn_ImageFine(QSize taille, int finesse, const QColor& couleur) {
    QImage image(taille * finesse, QImage::Format_RGB32);
    image.setDevicePixelRatio(finesse);
    image.fill(couleur);
    return image;
}

} // namespace

VueScene::VueScene(int index, int finesse, QWidget* parent)
    : QWidget(parent), m_index(index), m_finesse(finesse) {
    setObjectName(QStringLiteral("Fond(%1)").arg(index));
    setMouseTracking(true);
    m_image = Fn_ImageFine({180, 180}, finesse, Qt::white);
    setFixedSize(180, 180);
}

void VueScene::setImage(const QImage& image) {
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_finesse);
    update();
}

void VueScene::setFinesse(int finesse) {
    m_finesse = finesse;
    m_image = Fn_ImageFine(size(), finesse, Qt::white);
    update();
}

void VueScene::setPointeurVisible(bool visible) {
    if (visible != m_pointeurVisible) {
        m_pointeurVisible = visible;
        update();
    }
}

void VueScene::setVoile(bool voile) {
    if (voile != m_voile) {
        m_voile = voile;
        update();
    }
}

void VueScene::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.drawImage(0, 0, m_image);
    if (m_voile) {
        peintre.fillRect(rect(), kVoile);
    }
    if (!m_pointeurVisible) {
        return;
    }
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(kJaune, 5));
    const int marge = (width() - kCotePointeur) / 2;
    peintre.drawEllipse(QRectF(marge + 2.5, marge + 2.5, kCotePointeur - 5, kCotePointeur - 5));
}

void VueScene::mouseMoveEvent(QMouseEvent* evenement) {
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
    emit survolee(static_cast<int>(evenement->position().y()));
}

void VueCarte::mousePressEvent(QMouseEvent* evenement) {
    evenement->accept();
    emit pressee(static_cast<int>(evenement->position().y()));
}

Cadre::Cadre(QColor couleur, int epaisseur, int arrondi, QWidget* parent)
    : QWidget(parent), m_couleur(couleur), m_epaisseur(epaisseur), m_arrondi(arrondi) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Cadre::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(m_couleur, m_epaisseur));
    const qreal demi = m_epaisseur / 2.0;
    peintre.drawRoundedRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi), m_arrondi,
                            m_arrondi);
}
