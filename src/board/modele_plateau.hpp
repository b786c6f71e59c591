// The state of a level on the board: what each scene holds, the characters
// still in the row, the picked one, the lit targets and the marks of the sheet.
// The board window only shows it and forwards the pupil's clicks to it.
#pragma once

#include "geometrie_plateau.hpp"
#include "regles_plateau.hpp"

#include <array>
#include <string>
#include <vector>

// What a scene holds: a forbidden scene, a free one, or the index of the
// character box whose character stands there (0 and up).
inline constexpr int kSceneInterdite = -2;
inline constexpr int kSceneLibre = -1;

// The mark beside a sheet line after a check.
enum class Marque { Aucune, Oui, Non };

// What a press on a scene did.
enum class ClicScene {
    Place,   // the picked character now stands there
    Reprend, // the character standing there went back to the row
    Rien,    // nothing moved (a forbidden or free scene that was no target)
};

class ModelePlateau {
public:
    ModelePlateau();

    // ---- level set-up
    // Every scene free and every mark cleared, as the backgrounds are reloaded.
    void chargeFond();
    // One box per character letter of the cast, in the order "@", "A" .. "L";
    // nobody picked. The cast's length fixes the scenes in play.
    void chargePersonnages(const std::string& distribution);
    // Forbids the scenes outside the grid of the cast's size.
    void placeInterdits();
    // Every scene forbidden: after a passed level, and before the first level.
    void verrouille();
    void effaceMarques();

    // ---- placing
    // Picks box k (a character still in the row); the last pick wins.
    void choisit(int k);
    // The pointer moves over a scene: light the free scenes the picked character may
    // take, and only those. The lit frames only show the way: a press places
    // without them, since a finger on a touch screen never hovers.
    void allumeCibles();
    // The pointer moves over the window itself.
    void eteintCibles();
    // A press on scene s: place the picked character if s is a free scene it may
    // take, lit or not, otherwise take back whoever stands there. Both clear the
    // marks of the last check.
    ClicScene clicScene(int s);
    // Whether a press on scene s would place the picked character there.
    bool placeraitSur(int s) const;

    bool tousPlaces() const;

    // ---- moving with the keyboard
    // The scene in play next to s: dx -1 left, +1 right; dy +1 up, -1 down; -1
    // when the level has no scene there.
    int sceneVoisine(int s, int dx, int dy) const;
    // Where the keyboard goes on the board: the first scene the picked character
    // may take, or else the first scene in play; -1 when none is in play.
    int premiereScene() const;
    // The next character still in the row after box k (pas +1) or before it
    // (pas -1), going round; -1 when the row is empty.
    int boiteVoisine(int k, int pas) const;
    // One letter per scene in play, in scene order: what the check judges.
    std::string chaine() const;

    // ---- check marks and blinking
    void metMarque(int ligne, Marque marque); // ligne 1..11
    // One blink: the picked box and the false marks turn visible or hidden.
    void clignote();
    void arreteClignotementChoix();
    // Whether a blink would change anything: a character picked, or a false mark.
    // When nothing does, the board lets its blink timer sleep.
    bool quelqueChoseClignote() const;

    // ---- reading
    int etatScene(int s) const { return m_scenes.at(static_cast<std::size_t>(s)); }
    bool cibleAllumee(int s) const { return m_cibles.at(static_cast<std::size_t>(s)); }
    int taille() const { return m_taille; }
    // Whether scene s lies outside the grid of the level's cast: never in play.
    bool horsDuJeu(int s) const { return Fn_SceneInterdite(s, m_taille); }
    int nombreBoites() const { return static_cast<int>(m_boites.size()); }
    char lettre(int k) const { return m_boites.at(static_cast<std::size_t>(k)).lettre; }
    bool dansLaRangee(int k) const { return m_boites.at(static_cast<std::size_t>(k)).dansLaRangee; }
    // Whether box k shows now: in the row, and not in the hidden half of a blink.
    bool boiteVisible(int k) const;
    int personnageChoisi() const { return m_choisi; }
    Marque marque(int ligne) const { return m_marques.at(static_cast<std::size_t>(ligne - 1)); }
    bool marqueVisible(int ligne) const;
    // The box of a character letter; 0 when no box has it.
    int Fn_IndicePersonnage(char lettre) const;

private:
    struct Boite {
        char lettre;
        bool dansLaRangee;
    };

    std::array<int, kNombreScenes> m_scenes{};
    std::array<bool, kNombreScenes> m_cibles{};
    std::vector<Boite> m_boites;
    int m_taille = 0;
    int m_choisi = -1;
    bool m_choisiCache = false;
    std::array<Marque, kLignesParFiche> m_marques{};
    std::array<bool, kLignesParFiche> m_marquesCachees{};
};
