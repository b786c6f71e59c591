// The controls every window makes the same way.
#include "controles.hpp"

#include <QFont>
#include <QIcon>
#include <QPushButton>

QPushButton* Fn_BoutonImage(QWidget* parent, const QString& nom, const QString& bulle,
                            const QIcon& image, QRect place) {
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    // A screen reader says the tool tip's words: the picture says nothing to it.
    bouton->setAccessibleName(bulle);
    bouton->setGeometry(place);
    bouton->setIcon(image);
    bouton->setIconSize(place.size() - QSize(8, 8));
    // White behind the picture through the palette: a style sheet hands the style a
    // new palette at every paint, and Qt's pixmap cache keeps one face of the button
    // per paint, several megabytes over a game.
    QPalette blanc = bouton->palette();
    blanc.setColor(QPalette::Button, Qt::white);
    bouton->setPalette(blanc);
    return bouton;
}

QPushButton* Fn_BoutonSymbole(QWidget* parent, const QString& nom, const QString& symbole,
                              const QString& bulle) {
    auto* bouton = new QPushButton(symbole, parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    // A screen reader says the tool tip's words, not the symbol's Unicode name.
    bouton->setAccessibleName(bulle);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSizeF(15.75);
    bouton->setFont(police);
    bouton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 1px solid #808080; } "
                       "QPushButton:focus { border: 3px solid #1565c0; } "
                       "QPushButton:disabled { color: #b0b0b0; }"));
    return bouton;
}
