// The row of characters to place under the scenes, as the board model holds it: a box
// for each of the cast, painted with its portrait, shown while it waits to be placed,
// and the yellow frame around the one picked.
#pragma once

#include "dessin_plateau.hpp"

#include <QObject>

#include <vector>

class Cadre;
class VuePersonnage;

class RangeePlateau : public QObject {
    Q_OBJECT
public:
    // The row's first box and the pick's frame, made with the board's controls; the
    // others are made on `toile` as a level asks. The pictures are at the board's
    // finesse, which the window keeps and changes.
    RangeePlateau(QWidget* toile, VuePersonnage* premiere, Cadre* selection,
                  const ImagesPlateau& images);

    // Box k, while the level has it.
    VuePersonnage* boite(int k) const { return m_boites.at(static_cast<std::size_t>(k)); }
    // A level's start: a box for each of the cast, in its place and painted, none picked.
    void charge(const ModelePlateau& modele);
    // Each box shown while the model shows it.
    void montre(const ModelePlateau& modele);
    // The pick's frame around box k.
    void encadre(int k);
    void cacheCadre();
    // A passed level: the row emptied.
    void vide();
    // The pictures are at another finesse now: every box painted again.
    void repeint(const ModelePlateau& modele);

signals:
    // Box k was clicked or touched.
    void choisie(int k);

private:
    void ajoute();
    void peint(const ModelePlateau& modele, int k);

    QWidget* m_toile;
    Cadre* m_selection;
    const ImagesPlateau& m_images;
    std::vector<VuePersonnage*> m_boites;
};
