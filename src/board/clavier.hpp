// The board played with the keyboard alone: where the keyboard stands (the sheet,
// the row of characters, the board or the buttons), where each key takes it, and
// what the board must then do. The window draws the frame where it stands, maps
// its keys and runs what it is told; the stepper decides.
#pragma once

#include "modele_plateau.hpp"
#include "script_niveau.hpp"

#include <chrono>
#include <string>
#include <vector>

// The keys the board answers to; any other key is left to the window. Indice asks
// for a hint wherever the keyboard stands. Balayage is the scan's step, which a
// timer sends for a pupil who plays with one switch (Entree).
enum class Touche { Tab, TabArriere, Gauche, Droite, Haut, Bas, Entree, Indice, Balayage };

// The setting of the installation that turns the scan on, and its pace.
inline constexpr const char* kReglageBalayage = "balayage";
// The scan's pace from the setting's value, in milliseconds from 500 to 10000; zero
// (no scan) for anything else.
std::chrono::milliseconds Fn_PasBalayage(const std::string& valeur);

// Where the keyboard stands: nowhere until the first key, and again after a click.
enum class ZoneClavier { Aucune, Fiche, Rangee, Plateau, Boutons };

// The board's buttons the keyboard reaches, in the order they stand on the screen:
// the hint's bulb, at the right end, is shown while a level is played.
enum class BoutonPlateau { Verifier, Commencer, Quitter, Indice };

// What the board does when the keyboard asks, with its argument.
enum class Geste {
    Aucun,
    Choisit,     // picks the character of box `valeur`
    Survole,     // lights the targets as the pointer over scene `valeur` would
    PresseScene, // a press on scene `valeur`: places the picked character or takes one back
    Ecoute,      // speaks sheet line `valeur` and shows its words
    Presse,      // presses the button `bouton`
};

struct Commande {
    Geste geste = Geste::Aucun;
    int valeur = 0;
    BoutonPlateau bouton = BoutonPlateau::Verifier;

    bool operator==(const Commande&) const = default;
};

class Clavier {
public:
    // The board's model and the level's script, which the stepper reads and never changes.
    Clavier(const ModelePlateau& modele, const ScriptNiveau& script)
        : m_modele(modele), m_script(script) {}

    // A key, with the buttons shown now: where the keyboard goes, and what the board
    // must do first.
    Commande touche(Touche touche, const std::vector<BoutonPlateau>& boutons);
    // Once the board has done `faite`, with the buttons shown then: what it must do
    // next; Aucun when the key is fully answered.
    Commande suite(const Commande& faite, const std::vector<BoutonPlateau>& boutons);
    // A click: the keyboard stands nowhere until the next key.
    void oublie() { m_zone = ZoneClavier::Aucune; }

    ZoneClavier zone() const { return m_zone; }
    int ligne() const { return m_ligne; }
    int scene() const { return m_scene; }
    // The index of the button it stands on, among those shown.
    int bouton() const { return m_bouton; }

private:
    std::vector<ZoneClavier> zonesOuvertes(const std::vector<BoutonPlateau>& boutons) const;
    Commande changeZone(int pas, const std::vector<BoutonPlateau>& boutons);
    Commande entreZone(ZoneClavier zone);
    Commande deplace(int dx, int dy, const std::vector<BoutonPlateau>& boutons);
    // The scan's next stop: the next thing of the zone a press would act on, or the
    // next zone after the last one.
    Commande balaie(const std::vector<BoutonPlateau>& boutons);
    // The first scene after `apres` that a press would change: a place the picked
    // character may take, or a character to take back; -1 when none is left.
    int sceneSuivante(int apres) const;
    Commande active(const std::vector<BoutonPlateau>& boutons);
    bool ligneDessinee(int ligne) const;

    const ModelePlateau& m_modele;
    const ScriptNiveau& m_script;
    ZoneClavier m_zone = ZoneClavier::Aucune;
    int m_ligne = 1;
    int m_scene = 0;
    int m_bouton = 0;
    // What a press on a scene found before the board ran it: the character picked,
    // and whether the press would place it.
    int m_choisiAvant = -1;
    bool m_placementAttendu = false;
};
