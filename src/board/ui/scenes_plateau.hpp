// The twelve scenes as the board model holds them: each one's picture with the
// character drawn on it, the veil of a scene left out, the yellow marker of a place
// the pick may take, and a hint's marks.
#pragma once

#include "dessin_plateau.hpp"

#include <array>

class VueScene;

class ScenesPlateau {
public:
    // The scenes' controls, and the pictures at the board's finesse, which the window
    // keeps and changes.
    ScenesPlateau(const std::array<VueScene*, kNombreScenes>& vues, const ImagesPlateau& images);

    VueScene* vue(int s) const { return m_vues.at(static_cast<std::size_t>(s)); }
    // A level's start: every scene's own picture, those the level leaves out veiled.
    void charge(const ModelePlateau& modele);
    // The character of that letter drawn on scene s, standing on its drop point
    // behind the scene's foreground.
    void dessine(int s, char lettre);
    // Scene s's own picture again, its character taken back.
    void efface(int s);
    // The end of the game: every scene white.
    void blanchit();
    void montrePointeurs(const ModelePlateau& modele);
    void cachePointeurs();
    // A hint's crosses, and its character's blink on the scene where it stands out of place.
    void montreIndice(const ModelePlateau& modele);
    // The pictures are at another finesse now: every scene drawn again.
    void redessine();

private:
    std::array<VueScene*, kNombreScenes> m_vues;
    const ImagesPlateau& m_images;
    // The letter of the character drawn on each scene, 0 for none: what the scenes
    // show, a passed level's answer included, to draw again at another finesse.
    std::array<char, kNombreScenes> m_dessins{};
};
