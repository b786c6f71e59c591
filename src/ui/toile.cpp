// A window's controls on a surface of the game's own pixel size.
#include "toile.hpp"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

#include <algorithm>
#include <cmath>

double Fn_EchelleAjustee(QSize disponible, QSize fenetre) {
    if (fenetre.isEmpty() || disponible.isEmpty()) {
        return 1.0;
    }
    const double echelle = std::min({1.0, double(disponible.width()) / fenetre.width(),
                                     double(disponible.height()) / fenetre.height()});
    return std::floor(echelle * 100.0) / 100.0;
}

void PoseToile(QWidget& fenetre, QWidget* toile, double echelle) {
    const QSize taille = toile->size();
    if (echelle >= 1.0) {
        toile->setParent(&fenetre);
        toile->move(0, 0);
        fenetre.setFixedSize(taille);
        return;
    }
    auto* scene = new QGraphicsScene(&fenetre);
    // The proxy takes the surface over; the scene, a child of the window, owns it.
    scene->addWidget(toile);
    scene->setSceneRect(0, 0, taille.width(), taille.height());
    auto* vue = new QGraphicsView(scene, &fenetre);
    vue->setFrameShape(QFrame::NoFrame);
    vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vue->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                        QPainter::TextAntialiasing);
    vue->scale(echelle, echelle);
    const QSize reduite(static_cast<int>(std::ceil(taille.width() * echelle)),
                        static_cast<int>(std::ceil(taille.height() * echelle)));
    vue->setGeometry(QRect(QPoint(0, 0), reduite));
    fenetre.setFixedSize(reduite);
}
