// The board's row of characters.
#include "rangee_plateau.hpp"

#include "vues_plateau.hpp"

// The given first box is the one box the row never deletes; it is wired to `choisie` here, like
// every box that `ajoute` makes later.
RangeePlateau::RangeePlateau(QWidget* toile, VuePersonnage* premiere, Cadre* selection,
                             const ImagesPlateau& images)
    : QObject(toile), m_toile(toile), m_selection(selection), m_images(images), m_boites{premiere} {
    connect(premiere, &VuePersonnage::clique, this, &RangeePlateau::choisie);
}

void RangeePlateau::charge(const ModelePlateau& modele) {
    vide();
    // The row's left edge and step come from the model's size, and box k stands at gauche + k ×
    // pas.
    const auto [gauche, pas] = Fn_Rangee(modele.taille());
    // Hidden first so that a level with no boxes shows none; otherwise the loop shows it again.
    m_boites[0]->hide();
    for (int k = 0; k < modele.nombreBoites(); ++k) {
        if (k > 0) {
            ajoute();
        }
        boite(k)->move(gauche + k * pas, kDisposition.boite.y);
        boite(k)->show();
        peint(modele, k);
    }
    m_selection->hide();
}

void RangeePlateau::montre(const ModelePlateau& modele) {
    for (std::size_t k = 0; k < m_boites.size(); ++k) {
        const int indice = static_cast<int>(k);
        m_boites[k]->setVisible(indice < modele.nombreBoites() && modele.boiteVisible(indice));
    }
}

void RangeePlateau::encadre(int k) {
    // The frame goes four pixels left of the box and keeps its own height.
    m_selection->move(boite(k)->x() - 4, m_selection->y());
    m_selection->show();
    m_selection->raise();
}

void RangeePlateau::cacheCadre() {
    m_selection->hide();
}

void RangeePlateau::vide() {
    // Stops at one box, because the first box belongs to the board's controls and is kept for the
    // next level.
    while (m_boites.size() > 1) {
        delete m_boites.back();
        m_boites.pop_back();
    }
}

void RangeePlateau::repeint(const ModelePlateau& modele) {
    for (std::size_t k = 0; k < m_boites.size(); ++k) {
        // Every box gets a blank picture, even one past the level's count, but only the level's
        // boxes are painted again.
        m_boites[k]->setFinesse(m_images.finesse);
        if (static_cast<int>(k) < modele.nombreBoites()) {
            peint(modele, static_cast<int>(k));
        }
    }
}

void RangeePlateau::ajoute() {
    // Its index is its position in m_boites, so `choisie` reports the same k that `boite(k)`
    // returns.
    auto* boite = new VuePersonnage(static_cast<int>(m_boites.size()), m_images.finesse, m_toile);
    connect(boite, &VuePersonnage::clique, this, &RangeePlateau::choisie);
    m_boites.push_back(boite);
}

void RangeePlateau::peint(const ModelePlateau& modele, int k) {
    PeintBoite(boite(k)->image(), modele.lettre(k), m_images);
    boite(k)->update();
}
