// The board window driven with the mouse, as a pupil drives it: a character picked
// in the row, the pointer moved over a scene, the scene pressed, the check asked.
// Shared by the window tests and the benchmarks.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

class Logique;
class QLabel;
class QPushButton;
class VuePersonnage;
class VueScene;

// The child control of that name; the test stops at once when it is missing.
template <typename T> T* Fn_Enfant(const QWidget* fenetre, const QString& nom) {
    auto* enfant = fenetre->findChild<T*>(nom);
    if (enfant == nullptr) {
        qFatal("control %s is missing", qPrintable(nom));
    }
    return enfant;
}

// The single answer of a level of the catalogue in that resource folder, one letter
// per scene in play; empty when the level has no single answer.
std::string Fn_SolutionDuNiveau(const std::string& dossierRessources, int niveau);

class PilotePlateau {
public:
    explicit PilotePlateau(Logique& plateau) : m_plateau(plateau) {}

    VueScene* scene(int s) const;
    VuePersonnage* boite(int k) const;
    QPushButton* bouton(const char* nom) const;
    QLabel* marque(int ligne) const;
    // The six score digits as they read now.
    QString chiffres() const;
    bool scoreVisible() const;

    // A click on the character's box in the row.
    void choisis(char lettre);
    // The pointer over a scene, through the board's own window: on the offscreen
    // platform a move of the pointer itself would reach a window beneath.
    void survole(int s);
    void clique(int s);
    void pose(char lettre, int s);
    // One letter per scene in play, in scene order, as the check reads a placement.
    void poseTout(const std::string& placement);
    // The check asked, and its marks, sounds and outcome run to their end.
    void verifie();
    // Until what the last command asked for has run (a check, a spoken line, a hint).
    void attendsLaFin() const;

private:
    Logique& m_plateau;
};
