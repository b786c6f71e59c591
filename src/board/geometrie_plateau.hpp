// Where a character is drawn in a scene: the scene's drop point, the character's
// hot spot, and the scenes whose foreground passes in front of a character.
#pragma once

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
