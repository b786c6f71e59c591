// The board played with the keyboard alone.
#include "clavier.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// The zones in their order on the screen, which Tab follows.
constexpr ZoneClavier kOrdre[] = {ZoneClavier::Fiche, ZoneClavier::Rangee, ZoneClavier::Plateau,
                                  ZoneClavier::Boutons};
constexpr int kNombreZones = static_cast<int>(std::size(kOrdre));

Commande Fn_Commande(Geste geste, int valeur) {
    return {geste, valeur, BoutonPlateau::Verifier};
}

bool Fn_Montre(const std::vector<BoutonPlateau>& boutons, BoutonPlateau bouton) {
    return std::find(boutons.begin(), boutons.end(), bouton) != boutons.end();
}

// A button that takes the level on: the check, the next level or the way out. The
// bulb, always there while a level is played, is none of them.
bool Fn_BoutonQuiAvance(const std::vector<BoutonPlateau>& boutons) {
    return std::any_of(boutons.begin(), boutons.end(),
                       [](BoutonPlateau b) { return b != BoutonPlateau::Indice; });
}

} // namespace

std::chrono::milliseconds Fn_PasBalayage(const std::string& valeur) {
    int pas = 0;
    const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), pas);
    if (erreur != std::errc() || fin != valeur.data() + valeur.size() || pas < 500 || pas > 10000) {
        return std::chrono::milliseconds::zero();
    }
    return std::chrono::milliseconds(pas);
}

Commande Clavier::touche(Touche touche, const std::vector<BoutonPlateau>& boutons) {
    // The hint's own key presses the bulb from anywhere, and moves nothing.
    if (touche == Touche::Indice) {
        if (!Fn_Montre(boutons, BoutonPlateau::Indice)) {
            return {};
        }
        return {Geste::Presse, 0, BoutonPlateau::Indice};
    }
    // The first key only shows where the keyboard stands.
    if (m_zone == ZoneClavier::Aucune) {
        return entreZone(zonesOuvertes(boutons).front());
    }
    switch (touche) {
    case Touche::Tab:
        return changeZone(1, boutons);
    case Touche::TabArriere:
        return changeZone(-1, boutons);
    case Touche::Entree:
        return active(boutons);
    case Touche::Gauche:
        return deplace(-1, 0, boutons);
    case Touche::Droite:
        return deplace(1, 0, boutons);
    case Touche::Haut:
        return deplace(0, 1, boutons);
    case Touche::Bas:
        return deplace(0, -1, boutons);
    case Touche::Balayage:
        return balaie(boutons);
    case Touche::Indice:
        break;
    }
    return {};
}

Commande Clavier::balaie(const std::vector<BoutonPlateau>& boutons) {
    switch (m_zone) {
    case ZoneClavier::Fiche:
        if (ligneDessinee(m_ligne + 1)) {
            ++m_ligne;
            return {};
        }
        break;
    case ZoneClavier::Rangee:
        for (int k = m_modele.personnageChoisi() + 1; k < m_modele.nombreBoites(); ++k) {
            if (m_modele.dansLaRangee(k)) {
                return Fn_Commande(Geste::Choisit, k);
            }
        }
        break;
    case ZoneClavier::Plateau:
        if (const int s = sceneSuivante(m_scene); s >= 0) {
            m_scene = s;
            return Fn_Commande(Geste::Survole, s);
        }
        break;
    case ZoneClavier::Boutons:
        if (m_bouton + 1 < static_cast<int>(boutons.size())) {
            ++m_bouton;
            return {};
        }
        break;
    case ZoneClavier::Aucune:
        break;
    }
    // Past the zone's last stop, the next zone from its first one.
    const Commande entree = changeZone(1, boutons);
    switch (m_zone) {
    case ZoneClavier::Fiche:
        m_ligne = 1;
        return entreZone(ZoneClavier::Fiche);
    case ZoneClavier::Rangee:
        for (int k = 0; k < m_modele.nombreBoites(); ++k) {
            if (m_modele.dansLaRangee(k)) {
                return Fn_Commande(Geste::Choisit, k);
            }
        }
        return entree;
    case ZoneClavier::Plateau:
        if (const int s = sceneSuivante(-1); s >= 0) {
            m_scene = s;
            return Fn_Commande(Geste::Survole, s);
        }
        return entree;
    case ZoneClavier::Boutons:
    case ZoneClavier::Aucune:
        break;
    }
    return entree;
}

int Clavier::sceneSuivante(int apres) const {
    for (int s = apres + 1; s < kNombreScenes; ++s) {
        if (m_modele.placeraitSur(s) || m_modele.etatScene(s) >= 0) {
            return s;
        }
    }
    return -1;
}

Commande Clavier::suite(const Commande& faite, const std::vector<BoutonPlateau>& boutons) {
    if (faite.geste == Geste::PresseScene) {
        // A character placed, the keyboard goes on with the next one in the row, or
        // to the check once every character stands on a scene.
        if (!m_placementAttendu) {
            return {};
        }
        if (m_modele.tousPlaces()) {
            return entreZone(ZoneClavier::Boutons);
        }
        m_zone = ZoneClavier::Rangee;
        return Fn_Commande(Geste::Choisit, m_modele.boiteVoisine(m_choisiAvant, 1));
    }
    if (faite.geste != Geste::Presse) {
        return {};
    }
    switch (faite.bouton) {
    case BoutonPlateau::Verifier:
        // A failed check: back to the board, to take a character back.
        return entreZone(Fn_BoutonQuiAvance(boutons) ? ZoneClavier::Boutons : ZoneClavier::Plateau);
    case BoutonPlateau::Commencer:
        return entreZone(zonesOuvertes(boutons).front());
    case BoutonPlateau::Quitter:
    case BoutonPlateau::Indice:
        break;
    }
    return {};
}

// The zones open, the one the first key goes to first: a button that takes the
// level on when one is shown, else the row, the board or the sheet; the bulb alone
// waits its turn after them.
std::vector<ZoneClavier> Clavier::zonesOuvertes(const std::vector<BoutonPlateau>& boutons) const {
    std::vector<ZoneClavier> zones;
    const bool avance = Fn_BoutonQuiAvance(boutons);
    if (avance) {
        zones.push_back(ZoneClavier::Boutons);
    }
    if (!m_modele.tousPlaces()) {
        zones.push_back(ZoneClavier::Rangee);
    }
    if (m_modele.premiereScene() >= 0) {
        zones.push_back(ZoneClavier::Plateau);
    }
    zones.push_back(ZoneClavier::Fiche);
    if (!boutons.empty() && !avance) {
        zones.push_back(ZoneClavier::Boutons);
    }
    return zones;
}

Commande Clavier::changeZone(int pas, const std::vector<BoutonPlateau>& boutons) {
    const auto ouvertes = zonesOuvertes(boutons);
    int i = static_cast<int>(std::find(std::begin(kOrdre), std::end(kOrdre), m_zone) -
                             std::begin(kOrdre));
    for (int n = 0; n < kNombreZones; ++n) {
        i = (i + pas + kNombreZones) % kNombreZones;
        if (std::find(ouvertes.begin(), ouvertes.end(), kOrdre[i]) != ouvertes.end()) {
            return entreZone(kOrdre[i]);
        }
    }
    return {};
}

Commande Clavier::entreZone(ZoneClavier zone) {
    m_zone = zone;
    switch (zone) {
    case ZoneClavier::Fiche:
        // Back on the line it left, else on the first line the sheet draws.
        for (int l = 1; l <= kLignesParFiche && !ligneDessinee(m_ligne); ++l) {
            m_ligne = l;
        }
        return {};
    case ZoneClavier::Rangee:
        if (m_modele.personnageChoisi() >= 0) {
            return {};
        }
        return Fn_Commande(Geste::Choisit, m_modele.boiteVoisine(m_modele.nombreBoites() - 1, 1));
    case ZoneClavier::Plateau:
        // A locked board has no scene in play: the keyboard stands on none.
        m_scene = m_modele.premiereScene();
        return m_scene < 0 ? Commande{} : Fn_Commande(Geste::Survole, m_scene);
    case ZoneClavier::Boutons:
        m_bouton = 0;
        return {};
    case ZoneClavier::Aucune:
        break;
    }
    return {};
}

Commande Clavier::deplace(int dx, int dy, const std::vector<BoutonPlateau>& boutons) {
    switch (m_zone) {
    case ZoneClavier::Fiche:
        if (ligneDessinee(m_ligne - dy)) {
            m_ligne -= dy;
        }
        return {};
    case ZoneClavier::Rangee:
        if (dy > 0) {
            return entreZone(ZoneClavier::Plateau);
        }
        if (dx == 0 || m_modele.personnageChoisi() < 0) {
            return {};
        }
        return Fn_Commande(Geste::Choisit, m_modele.boiteVoisine(m_modele.personnageChoisi(), dx));
    case ZoneClavier::Plateau: {
        const int voisine = m_modele.sceneVoisine(m_scene, dx, dy);
        if (voisine >= 0) {
            m_scene = voisine;
            return Fn_Commande(Geste::Survole, voisine);
        }
        if (dy < 0 && !m_modele.tousPlaces()) {
            return entreZone(ZoneClavier::Rangee);
        }
        return {};
    }
    case ZoneClavier::Boutons: {
        const int n = static_cast<int>(boutons.size());
        m_bouton = n == 0 ? 0 : (m_bouton + dx + n) % n;
        return {};
    }
    case ZoneClavier::Aucune:
        break;
    }
    return {};
}

Commande Clavier::active(const std::vector<BoutonPlateau>& boutons) {
    switch (m_zone) {
    case ZoneClavier::Fiche:
        // A sheet with no line drawn has nothing to say.
        if (!ligneDessinee(m_ligne)) {
            return {};
        }
        return Fn_Commande(Geste::Ecoute, m_ligne);
    case ZoneClavier::Rangee:
        return entreZone(ZoneClavier::Plateau);
    case ZoneClavier::Plateau:
        if (m_scene < 0) {
            return {};
        }
        m_choisiAvant = m_modele.personnageChoisi();
        m_placementAttendu = m_modele.placeraitSur(m_scene);
        return Fn_Commande(Geste::PresseScene, m_scene);
    case ZoneClavier::Boutons:
        if (boutons.empty()) {
            return {};
        }
        return {Geste::Presse, 0, boutons[static_cast<std::size_t>(m_bouton) % boutons.size()]};
    case ZoneClavier::Aucune:
        break;
    }
    return {};
}

bool Clavier::ligneDessinee(int ligne) const {
    return ligne >= 1 && ligne <= kLignesParFiche && !m_script.ligne(ligne).groupe.empty();
}
