// The sheet's marks and a hint's frames.
#include "marques_fiche.hpp"

#include "dessin_plateau.hpp"
#include "ressources_qt.hpp"
#include "vues_plateau.hpp"

#include <QLabel>

namespace {

// The frames of a hint's lines: orange, apart from the yellow of the mouse's markers
// and the blue of the keyboard's.
const QColor kOrangeIndice(245, 124, 0);

} // namespace

MarquesFiche::MarquesFiche(QWidget* toile, std::string ressources)
    : m_ressources(std::move(ressources)) {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        // Dashed: the keyboard's frame may stand on the same line.
        auto* cadre = new Cadre(kOrangeIndice, 3, 6, toile, Qt::DashLine);
        cadre->setObjectName(QStringLiteral("Cadre_Indice(%1)").arg(i));
        cadre->setGeometry(Fn_Rect(Fn_ZoneLigne(i)).adjusted(-3, -2, 3, 2));
        cadre->hide();
        m_cadres[static_cast<std::size_t>(i - 1)] = cadre;
    }
    for (int i = 1; i <= kLignesParFiche; ++i) {
        auto* marque = new QLabel(toile);
        marque->setObjectName(QStringLiteral("Image_Valide(%1)").arg(i));
        marque->setGeometry(Fn_Rect(Fn_ZoneMarque(i)));
        m_images[static_cast<std::size_t>(i - 1)] = marque;
    }
}

void MarquesFiche::montre(const ModelePlateau& modele, int derniere, int finesse) {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const auto indice = static_cast<std::size_t>(i - 1);
        auto* image = m_images[indice];
        const Marque marque = i <= derniere ? modele.marque(i) : Marque::Aucune;
        // The blink comes back every 300 ms: load a mark's picture only when it changes.
        if (marque != m_montrees[indice]) {
            m_montrees[indice] = marque;
            if (marque == Marque::Aucune) {
                image->clear();
            } else {
                image->setPixmap(Fn_ImageRessource(
                    m_ressources, marque == Marque::Oui ? "oui.gif" : "non.gif", finesse));
            }
        }
        image->setVisible(marque == Marque::Aucune || modele.marqueVisible(i));
    }
}

void MarquesFiche::encadre(const ModelePlateau& modele) {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        m_cadres[static_cast<std::size_t>(i - 1)]->setVisible(modele.ligneEncadree(i));
    }
}
