// The choice of a class, before the roster, on an installation of several classes:
// one large button per class, for a finger, the mouse or the keyboard.
#pragma once

#include "style_texte.hpp"

#include <QDialog>

#include <chrono>
#include <string>
#include <vector>

class ChoixClasse : public QDialog {
    Q_OBJECT
public:
    // `noms`: the classes' names (UTF-8), in their order. Once a button is pressed, the
    // result is 1 plus that class's place; closed without a choice, 0. Fitted into
    // `ecran`, the free area of the screen, when given. Its texts are shown in `style`;
    // with a `balayage` pace, the focus steps by itself from class to class.
    explicit ChoixClasse(const std::vector<std::string>& noms, QSize ecran = {},
                         QWidget* parent = nullptr, StyleTexte style = {},
                         std::chrono::milliseconds balayage = {});

protected:
    // The arrows move between the buttons as Tab does; Enter presses the one in focus.
    void keyPressEvent(QKeyEvent* evenement) override;
};
