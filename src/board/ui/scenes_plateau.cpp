// The board's scenes.
#include "scenes_plateau.hpp"

#include "indice.hpp"
#include "vues_plateau.hpp"

ScenesPlateau::ScenesPlateau(const std::array<VueScene*, kNombreScenes>& vues,
                             const ImagesPlateau& images)
    : m_vues(vues), m_images(images) {}

void ScenesPlateau::charge(const ModelePlateau& modele) {
    // A new level starts with no character drawn on any scene.
    m_dessins.fill(0);
    for (int s = 0; s < kNombreScenes; ++s) {
        // setImage replaces whatever was drawn before with the scene's own picture.
        vue(s)->setImage(m_images.scene(s));
        vue(s)->setVoile(modele.horsDuJeu(s));
    }
    montrePointeurs(modele);
}

void ScenesPlateau::dessine(int s, char lettre) {
    // The character is drawn straight into the view's image, then its letter is recorded so that
    // redessine can draw it again.
    DessinePersonnage(vue(s)->image(), s, lettre, m_images);
    vue(s)->update();
    m_dessins[static_cast<std::size_t>(s)] = lettre;
}

void ScenesPlateau::efface(int s) {
    vue(s)->setImage(m_images.scene(s));
    m_dessins[static_cast<std::size_t>(s)] = 0;
}

void ScenesPlateau::blanchit() {
    m_dessins.fill(0);
    for (auto* fond : m_vues) {
        // The images are filled in place and keep their finesse.
        fond->image().fill(Qt::white);
        fond->update();
    }
}

void ScenesPlateau::montrePointeurs(const ModelePlateau& modele) {
    for (int s = 0; s < kNombreScenes; ++s) {
        vue(s)->setPointeurVisible(modele.cibleAllumee(s));
    }
}

void ScenesPlateau::cachePointeurs() {
    for (auto* fond : m_vues) {
        fond->setPointeurVisible(false);
    }
}

void ScenesPlateau::montreIndice(const ModelePlateau& modele) {
    const Indice& indice = modele.indice();
    for (int s = 0; s < kNombreScenes; ++s) {
        auto* fond = vue(s);
        fond->setBarree(modele.sceneBarree(s));
        const bool clignote = indice.genre == GenreIndice::Deplace && indice.scene == s;
        // The background is changed only when the blink starts or stops, so repeated calls during
        // a blink keep the saved one.
        if (clignote != fond->clignote()) {
            fond->setFondSeul(clignote ? m_images.scene(s) : QImage());
        }
        // This comes after setFondSeul, which clears the hidden flag, so the current half of the
        // blink is applied last.
        fond->setPersonnageCache(modele.sceneCachee(s));
    }
}

void ScenesPlateau::redessine() {
    for (int s = 0; s < kNombreScenes; ++s) {
        vue(s)->setFinesse(m_images.finesse);
        // setFinesse leaves a blank image, so the scene's picture goes back first and its
        // character is drawn over it.
        vue(s)->setImage(m_images.scene(s));
        if (const char lettre = m_dessins[static_cast<std::size_t>(s)]; lettre != 0) {
            dessine(s, lettre);
        }
    }
}
