// The board's fixed rules: twelve scenes in four trees and three heights, which
// character may stand where, which scenes a cast of a given size uses, and how a
// placement is written. The board window, the check, the solver and the level
// tools all read them from here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kNombreScenes = 12;
inline constexpr int kNombreArbres = 4;
inline constexpr int kNombreEtages = 3;
inline constexpr int kLignesParFiche = 11;

// Zapelo the monkey, the only character allowed at every height.
inline constexpr char kZapelo = '@';
// A place not yet filled in a placement the solver or the level tools are building.
inline constexpr char kSceneVide = ' ';

// Scene s is at height s div 4: 0 is the ground, 2 the treetops.
int Fn_EtageDeScene(int scene);

// '@' and the twelve animals 'A'..'L'.
bool Fn_EstPersonnage(char lettre);
// The height an animal lives at: A-D the ground (0), E-H the middle (1), I-L the
// treetops (2); -1 for Zapelo, who goes anywhere, and for anything that is no character.
int Fn_EtageDePersonnage(char lettre);

// Cast sizes that a level may have: 3, 4, 6, 8, 9 or 12.
bool Fn_TailleDistributionValide(int taille);

// The scenes a cast of that size leaves out, as two-digit scene numbers run
// together ("030405060708091011" for 3); empty for any other size, since a
// cast of 12 uses them all.
std::string Fn_ScenesInterdites(int taille);
bool Fn_SceneInterdite(int scene, int taille);

// The scenes a cast of that size uses, in increasing order.
std::vector<int> Fn_ScenesUtiles(int taille);

// The scenes a character may go to on a full board, in increasing order; none
// for a letter that is no character.
std::vector<int> Fn_ScenesPermises(char lettre);
// The same, among the scenes a cast of that size uses.
std::vector<int> Fn_ScenesPermises(char lettre, int taille);

// The positions of the placement string a character may take at that cast size,
// as bits (bit j: position j + 1); none for a letter that is no character or a
// size no level has.
unsigned Fn_PositionsPermises(char lettre, int taille);

using Places = std::array<unsigned, kNombreScenes>;

// The positions each character of a cast may take before any line is read, in
// cast order; nothing for a cast the board refuses: a size no level has, a
// repeated letter or a letter that is no character.
std::optional<Places> Fn_PlacesDeDepart(const std::string& distribution);

// Trees across the placement string: 4 for 4, 8 or 12 letters, otherwise 3.
// The width follows from the length alone.
int Fn_Largeur(std::size_t longueur);
