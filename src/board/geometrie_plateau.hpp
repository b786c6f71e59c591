// Where everything stands on the board: the window's fixed layout, and where a
// character is drawn in a scene (the scene's drop point, the character's hot spot,
// and the scenes whose foreground passes in front of a character).
#pragma once

#include <utility>

inline constexpr int kCoteScene = 180;
inline constexpr int kCoteCellule = 90;

struct PointDeChute {
    int x;
    int y; // the scene's standing line minus the cell's height
};

struct PointChaud {
    int decalageY;
    int decalageX;
};

// The drop point of scene 0..11, in the scene's own pixels.
PointDeChute Fn_PointDeChute(int scene);

// The hot spot of a character letter; 0, 0 for a letter outside "@" and "A".."L".
PointChaud Fn_PointChaud(char lettre);

// Scenes whose own picture is drawn again over a placed character, with the
// colour of their centre pixel see-through.
bool Fn_SceneAAvantPlan(int scene);

// Scene 4 has a separate foreground piece: the top-left 94 x 40 pixels of
// "fa04B.bmp", drawn at (46, 115).
inline constexpr int kSceneAvecPiece = 4;
inline constexpr const char* kFichierPiece = "fa04B.bmp";
inline constexpr int kPieceX = 46;
inline constexpr int kPieceY = 115;
inline constexpr int kPieceLargeur = 94;
inline constexpr int kPieceHauteur = 40;

// A rectangle of the board window, in the board's own pixels.
struct Zone {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
};

// The board window's fixed layout, 1000 x 640 of its own pixels. What is repeated
// (the scenes, the sheet's lines and marks, the row's boxes, the score's digits)
// has its first place here and its step.
struct DispositionPlateau {
    Zone fenetre{0, 0, 1000, 640};
    // The frame of the levels' gauge, which fills it from the bottom.
    Zone limite{8, 8, 13, 625};
    Zone carte{40, 16, 161, 537};
    // The first levels' help, in the sheet's own pixels.
    Zone aide{8, 140, 145, 389};
    // Larger or spaced, it stands on the board and takes the width up to the trees: the
    // marks' column is empty under the few lines of the levels it is shown on.
    Zone aideLisible{48, 156, 204, 389};
    // The sheet's rows: portraits and symbols 43 pixels high, a row every 48, drawn
    // from (5, 5) of the sheet.
    int margeFiche = 5;
    int coteSymbole = 43;
    int pasLignes = 48;
    // Line 1's mark, beside the sheet; the others below, a step apart.
    Zone marque{204, 24, 32, 32};
    int pasMarques = 49;
    // Scene 0, the bottom-left one; each row of four stands above the one before.
    Zone scene0{260, 376, kCoteScene, kCoteScene};
    // The row of characters to place: its boxes, the step between them, closer for a
    // large cast, and the yellow frame of the pick around a box.
    Zone boite{252, 563, 72, 72};
    int ecartBoites = 5;
    int ecartSerre = 4;
    Zone selection{248, 560, 79, 79};
    // Suite and Vérifier take turns at the same place.
    Zone suite{544, 564, 73, 69};
    Zone quitter{632, 564, 73, 69};
    // The hint's bulb at the right end of the row, which stops short of it.
    Zone ampoule{940, 564, 52, 68};
    int margeAmpoule = 6;
    // The sign of a board without sound, above the column of the sheet's marks.
    Zone sansSon{206, 1, 28, 22};
    // The six score digits where the emptied row stood; while a hint's cost rolls,
    // above the row and the trees' numbers, over the foot of the first tree.
    Zone chiffre{36, 584, 25, 33};
    Zone chiffreAuDessusDeLaRangee{268, 474, 25, 33};
    int pasChiffres = 28;
    // The word of a slow save, above the scenes.
    Zone enregistrement{260, 0, 720, 16};
};

inline constexpr DispositionPlateau kDisposition{};

// Scene 0..11 on the board.
Zone Fn_ZoneScene(int scene);
// Line 1..11 of the sheet, its symbols' height, on the board.
Zone Fn_ZoneLigne(int ligne);
// The mark of line 1..11.
Zone Fn_ZoneMarque(int ligne);
// Where the row's first box stands, and the step from one box to the next, for a
// cast of `n`: centred under the board and clear of the bulb; a cast of twelve
// closes up a little.
std::pair<int, int> Fn_Rangee(int n);
