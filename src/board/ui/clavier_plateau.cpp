// The keyboard's side of the board window.
#include "clavier_plateau.hpp"

#include "geometrie_plateau.hpp"
#include "vues_plateau.hpp"

#include <QPushButton>

#include <map>

// Return, Enter and Space all give Entree. A key missing from the table gives no value, and
// Logique::toucheClavier then returns false, so the event filter passes that key on to the window.
std::optional<Touche> Fn_ToucheDuPlateau(int touche) {
    static const std::map<int, Touche> kTouches = {
        {Qt::Key_Tab, Touche::Tab},       {Qt::Key_Backtab, Touche::TabArriere},
        {Qt::Key_Left, Touche::Gauche},   {Qt::Key_Right, Touche::Droite},
        {Qt::Key_Up, Touche::Haut},       {Qt::Key_Down, Touche::Bas},
        {Qt::Key_Return, Touche::Entree}, {Qt::Key_Enter, Touche::Entree},
        {Qt::Key_Space, Touche::Entree},  {Qt::Key_I, Touche::Indice}};
    const auto trouvee = kTouches.find(touche);
    if (trouvee == kTouches.end()) {
        return std::nullopt;
    }
    return trouvee->second;
}

// Each zone frames its own control: the sheet's line, the chosen box, the scene or a visible
// button. It falls back to an empty frame with no control when nothing is chosen in the row, no
// scene is set, no button shows, or the zone is Aucune.
CadreClavier Fn_CadreClavier(const Clavier& clavier, const ModelePlateau& modele,
                             const ControlesPlateau& vues, const RangeePlateau& rangee,
                             const ScenesPlateau& scenes) {
    switch (clavier.zone()) {
    case ZoneClavier::Fiche: {
        // The line and its mark.
        const QRect ligne = Fn_Rect(Fn_ZoneLigne(clavier.ligne()));
        // Runs from the line's top-left to the right edge of the mark column at the line's bottom,
        // then grows 4 pixels on every side.
        return {QRect(ligne.topLeft(), QPoint(Fn_Rect(kDisposition.marque).right(), ligne.bottom()))
                    .adjusted(-4, -4, 4, 4),
                vues.carte};
    }
    case ZoneClavier::Rangee:
        if (modele.personnageChoisi() >= 0) {
            QWidget* boite = rangee.boite(modele.personnageChoisi());
            return {boite->geometry().adjusted(-8, -8, 8, 8), boite};
        }
        break;
    case ZoneClavier::Plateau:
        if (clavier.scene() >= 0) {
            QWidget* scene = scenes.vue(clavier.scene());
            // Unlike the other frames, this one is drawn 3 pixels inside the scene's edges rather
            // than around it.
            return {scene->geometry().adjusted(3, 3, -3, -3), scene};
        }
        break;
    case ZoneClavier::Boutons: {
        const auto boutons = vues.boutonsVisibles();
        if (!boutons.empty()) {
            // The modulo keeps the index among the buttons shown now: with two visible buttons, a
            // keyboard index of 5 picks the second (5 % 2 = 1).
            QWidget* bouton =
                vues.bouton(boutons[static_cast<std::size_t>(clavier.bouton()) % boutons.size()]);
            return {bouton->geometry().adjusted(-5, -5, 5, 5), bouton};
        }
        break;
    }
    case ZoneClavier::Aucune:
        break;
    }
    return {};
}
