// The state of a level on the board.
#include "modele_plateau.hpp"

#include <algorithm>

// The board starts with every scene forbidden, so no press can place anything before a level is
// set up.
ModelePlateau::ModelePlateau() {
    verrouille();
}

void ModelePlateau::chargeFond() {
    // This frees all kNombreScenes scenes, even those outside the cast's grid; placeInterdits, run
    // after chargePersonnages has set m_taille, forbids those again.
    m_scenes.fill(kSceneLibre);
    m_cibles.fill(false);
    effaceMarques();
}

void ModelePlateau::chargePersonnages(const std::string& distribution) {
    m_taille = static_cast<int>(distribution.size());
    m_boites.clear();
    // Letters are scanned in character order from kZapelo up to 'L', so box indices follow that
    // order, not the cast string's. A letter repeated in the cast still gets one box, and a letter
    // outside that range gets none.
    for (char lettre = kZapelo; lettre <= 'L'; ++lettre) {
        if (distribution.find(lettre) != std::string::npos) {
            m_boites.push_back({lettre, true});
        }
    }
    // A new cast can give a box index a different letter, so any old pick is dropped.
    m_choisi = -1;
    m_choisiCache = false;
}

void ModelePlateau::placeInterdits() {
    for (int s = 0; s < kNombreScenes; ++s) {
        if (Fn_SceneInterdite(s, m_taille)) {
            m_scenes[static_cast<std::size_t>(s)] = kSceneInterdite;
        }
    }
}

void ModelePlateau::verrouille() {
    m_scenes.fill(kSceneInterdite);
    m_cibles.fill(false);
}

void ModelePlateau::effaceMarques() {
    m_marques.fill(Marque::Aucune);
    m_marquesCachees.fill(false);
}

void ModelePlateau::choisit(int k) {
    if (k < 0 || k >= nombreBoites()) {
        return;
    }
    m_choisi = k;
    m_choisiCache = false;
}

void ModelePlateau::allumeCibles() {
    if (m_choisi < 0) {
        return;
    }
    // Frames lit for a character picked before go out: a hedgehog must never find
    // a treetop lit because the monkey was picked first.
    for (int s = 0; s < kNombreScenes; ++s) {
        m_cibles[static_cast<std::size_t>(s)] = placeraitSur(s);
    }
}

void ModelePlateau::eteintCibles() {
    m_cibles.fill(false);
}

bool ModelePlateau::placeraitSur(int s) const {
    if (m_choisi < 0 || etatScene(s) != kSceneLibre) {
        return false;
    }
    // The allowed scenes come from the letter alone; scenes outside the cast's grid are kept out
    // because placeInterdits marked them forbidden, which fails the free test above.
    const auto permises = Fn_ScenesPermises(lettre(m_choisi));
    return std::find(permises.begin(), permises.end(), s) != permises.end();
}

ClicScene ModelePlateau::clicScene(int s) {
    const auto i = static_cast<std::size_t>(s);
    if (placeraitSur(s)) {
        m_cibles.fill(false);
        // The scene stores the box index and the box leaves the row; the pick is dropped, so the
        // next press on a taken scene takes its character back.
        m_scenes[i] = m_choisi;
        m_boites[static_cast<std::size_t>(m_choisi)].dansLaRangee = false;
        m_choisi = -1;
        m_choisiCache = false;
        return ClicScene::Place;
    }
    effaceMarques();
    // at() throws for s outside 0..kNombreScenes - 1; a forbidden scene (-2) and a free one (-1)
    // are both negative and move nothing.
    const int occupant = m_scenes.at(i);
    if (occupant < 0) {
        return ClicScene::Rien;
    }
    m_boites.at(static_cast<std::size_t>(occupant)).dansLaRangee = true;
    m_scenes[i] = kSceneLibre;
    return ClicScene::Reprend;
}

bool ModelePlateau::tousPlaces() const {
    return std::none_of(m_boites.begin(), m_boites.end(),
                        [](const Boite& b) { return b.dansLaRangee; });
}

int ModelePlateau::sceneVoisine(int s, int dx, int dy) const {
    // Scenes are numbered floor by floor, s = etage * kNombreArbres + colonne, so stepping off the
    // left or right edge gives -1 and never wraps onto the next floor.
    const int colonne = s % kNombreArbres + dx;
    const int etage = s / kNombreArbres + dy;
    if (colonne < 0 || colonne >= kNombreArbres || etage < 0 || etage >= kNombreEtages) {
        return -1;
    }
    const int voisine = etage * kNombreArbres + colonne;
    // A taken scene is still returned; only scenes outside the grid and outside the cast's size
    // are refused.
    return horsDuJeu(voisine) ? -1 : voisine;
}

int ModelePlateau::premiereScene() const {
    if (m_choisi >= 0) {
        for (const int s : Fn_ScenesPermises(lettre(m_choisi))) {
            if (etatScene(s) == kSceneLibre) {
                return s;
            }
        }
    }
    for (int s = 0; s < kNombreScenes; ++s) {
        if (etatScene(s) != kSceneInterdite) {
            return s;
        }
    }
    return -1;
}

int ModelePlateau::boiteVoisine(int k, int pas) const {
    const int n = nombreBoites();
    for (int i = 1; i <= n; ++i) {
        // Adding n before the second modulo keeps the index non-negative for pas -1: with n = 5, k
        // = 0, i = 1 this gives ((-1 % 5) + 5) % 5 = 4. At i = n the step comes back to k, so k is
        // returned when it is the only box in the row.
        const int autre = ((k + pas * i) % n + n) % n;
        if (dansLaRangee(autre)) {
            return autre;
        }
    }
    return -1;
}

std::string ModelePlateau::chaine() const {
    std::string chaine;
    // Forbidden scenes are skipped, so the string has one letter per scene in play and its
    // positions are counted among those scenes only.
    for (const int occupant : m_scenes) {
        if (occupant == kSceneInterdite) {
            continue;
        }
        // A free scene reads as box 0, as an empty tag reads as the number 0.
        const int k = std::max(occupant, 0);
        if (k < nombreBoites()) {
            chaine += lettre(k);
        }
    }
    return chaine;
}

void ModelePlateau::metMarque(int ligne, Marque marque) {
    // ligne is 1-based and at() throws outside 1..kLignesParFiche; a new mark always starts in its
    // visible half.
    m_marques.at(static_cast<std::size_t>(ligne - 1)) = marque;
    m_marquesCachees[static_cast<std::size_t>(ligne - 1)] = false;
}

void ModelePlateau::clignote() {
    if (m_choisi >= 0) {
        m_choisiCache = !m_choisiCache;
    }
    // Only false marks blink; true marks stay steady.
    for (std::size_t i = 0; i < m_marques.size(); ++i) {
        if (m_marques[i] == Marque::Non) {
            m_marquesCachees[i] = !m_marquesCachees[i];
        }
    }
}

void ModelePlateau::arreteClignotementChoix() {
    m_choisiCache = false;
}

bool ModelePlateau::quelqueChoseClignote() const {
    return m_choisi >= 0 ||
           std::find(m_marques.begin(), m_marques.end(), Marque::Non) != m_marques.end();
}

bool ModelePlateau::boiteVisible(int k) const {
    return dansLaRangee(k) && !(k == m_choisi && m_choisiCache);
}

bool ModelePlateau::marqueVisible(int ligne) const {
    const auto i = static_cast<std::size_t>(ligne - 1);
    return m_marques.at(i) != Marque::Aucune && !m_marquesCachees[i];
}

int ModelePlateau::Fn_IndicePersonnage(char lettre) const {
    for (int k = 0; k < nombreBoites(); ++k) {
        if (this->lettre(k) == lettre) {
            return k;
        }
    }
    // 0 is also the first box's index, so an unknown letter cannot be told apart from the first
    // box's letter.
    return 0;
}
