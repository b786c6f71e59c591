// The board played with the keyboard: where the keyboard stands (the sheet, the
// row of characters, the board or the buttons), how the keys move it, and the
// blue frame that shows it.
#include "logique.hpp"

#include "texte_qt.hpp"
#include "vues_plateau.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <iterator>

// Only Tab, Backtab, the arrows, Return, Enter and Space are taken; any other key returns false
// and is left to the caller. After a key that is taken, the blue frame is redrawn at the
// keyboard's new place.
bool Logique::toucheClavier(int touche) {
    switch (touche) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        break;
    default:
        return false;
    }
    if (m_zone == ZoneClavier::Aucune) {
        // The first key only shows where the keyboard stands.
        entreZone(zonesOuvertes().front());
    } else if (touche == Qt::Key_Tab || touche == Qt::Key_Backtab) {
        // Tab steps forward through the screen order and Backtab steps back.
        changeZone(touche == Qt::Key_Tab ? 1 : -1);
    } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
        active();
    } else {
        // Right gives dx 1 and Left -1; Up gives dy 1 and Down -1, so each arrow moves along a
        // single axis.
        deplace(touche == Qt::Key_Right  ? 1
                : touche == Qt::Key_Left ? -1
                                         : 0,
                touche == Qt::Key_Up     ? 1
                : touche == Qt::Key_Down ? -1
                                         : 0);
    }
    montreClavier();
    return true;
}

// The zones are pushed as buttons, row, board, sheet, so front() picks the buttons while any is
// visible. The sheet is always pushed, so the list is never empty.
std::vector<Logique::ZoneClavier> Logique::zonesOuvertes() const {
    std::vector<ZoneClavier> zones;
    if (!boutonsVisibles().empty()) {
        zones.push_back(ZoneClavier::Boutons);
    }
    if (!m_modele.tousPlaces()) {
        zones.push_back(ZoneClavier::Rangee);
    }
    if (m_modele.premiereScene() >= 0) {
        zones.push_back(ZoneClavier::Plateau);
    }
    zones.push_back(ZoneClavier::Fiche);
    return zones;
}

// m_boutonClavier indexes this list of the visible buttons, in the order Verifier, Commencer,
// Quitter.
std::vector<QPushButton*> Logique::boutonsVisibles() const {
    std::vector<QPushButton*> boutons;
    for (auto* bouton : {m_btnVerifier, m_btnCommencer, m_btnQuitter}) {
        if (bouton->isVisible()) {
            boutons.push_back(bouton);
        }
    }
    return boutons;
}

void Logique::changeZone(int pas) {
    // The order on the screen: the sheet, the row, the board, the buttons.
    static constexpr ZoneClavier kOrdre[] = {ZoneClavier::Fiche, ZoneClavier::Rangee,
                                             ZoneClavier::Plateau, ZoneClavier::Boutons};
    const auto ouvertes = zonesOuvertes();
    int i = static_cast<int>(std::find(std::begin(kOrdre), std::end(kOrdre), m_zone) -
                             std::begin(kOrdre));
    // Steps at most four times through kOrdre, wrapping and skipping closed zones. From Fiche with
    // pas -1, (0 - 1 + 4) % 4 = 3 gives Boutons. Since Fiche is always open, the walk always lands
    // within four steps.
    for (int n = 0; n < 4; ++n) {
        i = (i + pas + 4) % 4;
        if (std::find(ouvertes.begin(), ouvertes.end(), kOrdre[i]) != ouvertes.end()) {
            entreZone(kOrdre[i]);
            return;
        }
    }
}

void Logique::entreZone(ZoneClavier zone) {
    m_zone = zone;
    switch (zone) {
    case ZoneClavier::Fiche:
        m_ligneClavier = std::clamp(m_ligneClavier, 1, kLignesParFiche);
        if (m_partie.groupe(m_ligneClavier).empty()) {
            m_ligneClavier = 1;
        }
        break;
    case ZoneClavier::Rangee:
        // With no character chosen yet, one is chosen from the box the model gives as the
        // neighbour, forward, of the last box.
        if (m_modele.personnageChoisi() < 0) {
            choisit(m_modele.boiteVoisine(m_modele.nombreBoites() - 1, 1));
        }
        break;
    case ZoneClavier::Plateau:
        m_sceneClavier = m_modele.premiereScene();
        survoleScene(m_sceneClavier);
        break;
    case ZoneClavier::Boutons:
        // The buttons are always entered at the first visible one.
        m_boutonClavier = 0;
        break;
    case ZoneClavier::Aucune:
        break;
    }
}

void Logique::deplace(int dx, int dy) {
    switch (m_zone) {
    case ZoneClavier::Fiche: {
        // Up lowers the line number by one. A move off the sheet, or onto a line whose group is
        // empty, is dropped, and the keyboard stays where it was.
        const int ligne = m_ligneClavier - dy;
        if (ligne >= 1 && ligne <= kLignesParFiche && !m_partie.groupe(ligne).empty()) {
            m_ligneClavier = ligne;
        }
        break;
    }
    case ZoneClavier::Rangee:
        // Up leaves the row for the board. Left and Right change the choice only when a character
        // is already chosen.
        if (dy > 0) {
            entreZone(ZoneClavier::Plateau);
        } else if (dx != 0 && m_modele.personnageChoisi() >= 0) {
            choisit(m_modele.boiteVoisine(m_modele.personnageChoisi(), dx));
        }
        break;
    case ZoneClavier::Plateau: {
        const int voisine = m_modele.sceneVoisine(m_sceneClavier, dx, dy);
        if (voisine >= 0) {
            m_sceneClavier = voisine;
            survoleScene(voisine);
        } else if (dy < 0 && !m_modele.tousPlaces()) {
            entreZone(ZoneClavier::Rangee);
        }
        break;
    }
    case ZoneClavier::Boutons: {
        const int n = static_cast<int>(boutonsVisibles().size());
        // The index wraps: with 3 buttons, Left from 0 gives (0 - 1 + 3) % 3 = 2. An empty list
        // sets it to 0, which avoids a modulo by zero.
        m_boutonClavier = n == 0 ? 0 : (m_boutonClavier + dx + n) % n;
        break;
    }
    case ZoneClavier::Aucune:
        break;
    }
}

void Logique::active() {
    switch (m_zone) {
    case ZoneClavier::Fiche:
        ecoute(m_ligneClavier);
        montreBulle(m_ligneClavier);
        break;
    case ZoneClavier::Rangee:
        entreZone(ZoneClavier::Plateau);
        break;
    case ZoneClavier::Plateau:
        presseSceneAuClavier();
        break;
    case ZoneClavier::Boutons:
        presseBoutonAuClavier();
        break;
    case ZoneClavier::Aucune:
        break;
    }
}

// A character placed, the keyboard goes on with the next one in the row, or to
// the check once every character stands on a scene.
void Logique::presseSceneAuClavier() {
    // The choice and whether the scene would take it are read before the press, because
    // presseScene changes the model. If the press places nothing, the keyboard stays on the board.
    const int k = m_modele.personnageChoisi();
    const bool place = m_modele.placeraitSur(m_sceneClavier);
    presseScene(m_sceneClavier);
    if (!place) {
        return;
    }
    if (m_modele.tousPlaces()) {
        entreZone(ZoneClavier::Boutons);
        return;
    }
    // The zone is set directly rather than through entreZone, so the next choice follows k in the
    // row instead of the default choice.
    m_zone = ZoneClavier::Rangee;
    choisit(m_modele.boiteVoisine(k, 1));
}

void Logique::presseBoutonAuClavier() {
    const auto boutons = boutonsVisibles();
    if (boutons.empty()) {
        return;
    }
    // The modulo keeps the index inside the list when buttons have been hidden since it was set.
    QPushButton* bouton = boutons[static_cast<std::size_t>(m_boutonClavier) % boutons.size()];
    if (bouton == m_btnQuitter) {
        close();
        return;
    }
    if (bouton == m_btnVerifier) {
        verifie();
        // A failed check: back to the board, to take a character back.
        entreZone(boutonsVisibles().empty() ? ZoneClavier::Plateau : ZoneClavier::Boutons);
        return;
    }
    // Neither Quitter nor Verifier, so the button is Commencer.
    commenceNiveau();
    entreZone(zonesOuvertes().front());
}

void Logique::montreBulle(int ligne) {
    const QPoint point(kCoteSymbole,
                       static_cast<int>((ligne - 0.5) * m_carte->height() / kLignesParFiche));
    QToolTip::showText(m_carte->mapToGlobal(point), Fn_VersQString(m_partie.bulle(ligne)), m_carte);
}

void Logique::oublieClavier() {
    // Back to no zone, so the next key only shows the frame again.
    m_zone = ZoneClavier::Aucune;
    m_cadreClavier->hide();
}

void Logique::montreClavier() {
    QRect cadre;
    switch (m_zone) {
    case ZoneClavier::Fiche:
        // The line's frame runs from the card's left edge to past the right side of the first
        // mark, and is one symbol high with 4 pixels of margin.
        cadre = QRect(m_carte->x() - 4, m_carte->y() + 5 + kPasLignes * (m_ligneClavier - 1) - 4,
                      m_imagesValide[0]->geometry().right() - m_carte->x() + 9, kCoteSymbole + 8);
        break;
    case ZoneClavier::Rangee:
        if (m_modele.personnageChoisi() >= 0) {
            cadre = m_personnages[static_cast<std::size_t>(m_modele.personnageChoisi())]
                        ->geometry()
                        .adjusted(-8, -8, 8, 8);
        }
        break;
    case ZoneClavier::Plateau:
        if (m_sceneClavier >= 0) {
            // A scene's frame sits 3 pixels inside the scene, whereas the other frames stand
            // outside their control.
            cadre = m_fonds[static_cast<std::size_t>(m_sceneClavier)]->geometry().adjusted(3, 3, -3,
                                                                                           -3);
        }
        break;
    case ZoneClavier::Boutons: {
        const auto boutons = boutonsVisibles();
        if (!boutons.empty()) {
            cadre = boutons[static_cast<std::size_t>(m_boutonClavier) % boutons.size()]
                        ->geometry()
                        .adjusted(-5, -5, 5, 5);
        }
        break;
    }
    case ZoneClavier::Aucune:
        break;
    }
    // A null rectangle means there is nothing to frame, so the frame is hidden. raise keeps it
    // above the controls it surrounds.
    m_cadreClavier->setVisible(!cadre.isNull());
    m_cadreClavier->setGeometry(cadre);
    m_cadreClavier->raise();
}
