// What a screen reader reads of the board, in French: the board is drawn by the
// game, so its scenes, its characters, the sheet's lines and the score get
// interfaces of their own, named from what the game session holds (read through
// the board's read-only access; nothing here changes it).
#pragma once

#include <QString>

class Clavier;
class Partie;
class QWidget;

// What the interfaces read of the board window, which shows the game session and
// where the keyboard stands.
class PlateauLu {
public:
    virtual const Partie& partie() const = 0;
    virtual const Clavier& clavier() const = 0;

protected:
    ~PlateauLu() = default;
};

// Makes Qt ask this file for the interfaces of the board's drawn parts; the board
// calls it when it opens.
void InstalleAccesPlateau();

// "arbre 2, en bas, le renard": scene s, and who stands there.
QString Fn_MotsScene(const Partie& partie, int s);
// "ligne 3 : Zapelo est dans l'arbre 1, juste".
QString Fn_MotsLigne(const Partie& partie, int ligne);
// "le renard", or "le personnage C" when the label file does not name it.
QString Fn_MotsPersonnage(const Partie& partie, char lettre);

// What the hint on the board says: its lines, then where its character goes.
QString Fn_MotsIndice(const Partie& partie);
// "ligne 3 : juste": a line's mark after a check.
QString Fn_MotsMarque(const Partie& partie, int ligne);

// Tells a screen reader which names of the board's drawn parts (on the surface
// `toile`) changed since it was last told: a place taken, a mark, a pick.
void SignaleNomsChanges(QWidget* toile);

// Tells a screen reader that the keyboard stands on `vue` (a scene, a character, a
// button), or on line `ligne` (1..11) of the sheet `vue`.
void SignaleFocusClavier(QWidget* vue, int ligne = 0);
