// The board's layout, drop points and hot spots.
#include "geometrie_plateau.hpp"

#include <array>

namespace {

// Indexed by scene number 0..11.
constexpr std::array<PointDeChute, 12> kPointsDeChute = {{{90, 30},
                                                          {90, 30},
                                                          {90, 30},
                                                          {90, 35},
                                                          {99, 45},
                                                          {100, 35},
                                                          {100, 49},
                                                          {99, 35},
                                                          {129, 24},
                                                          {98, 48},
                                                          {96, 45},
                                                          {99, 49}}};

// "@" then "A" to "L".
constexpr std::array<PointChaud, 13> kPointsChauds = {{{4, 29},
                                                       {3, 49},
                                                       {0, 44},
                                                       {2, 32},
                                                       {0, 36},
                                                       {0, 46},
                                                       {3, 32},
                                                       {3, 67},
                                                       {19, 65},
                                                       {16, 60},
                                                       {24, 38},
                                                       {23, 57},
                                                       {0, 61}}};

} // namespace

PointDeChute Fn_PointDeChute(int scene) {
    // at() throws std::out_of_range for a scene outside 0..11 instead of reading past the table.
    return kPointsDeChute.at(static_cast<std::size_t>(scene));
}

PointChaud Fn_PointChaud(char lettre) {
    // '@' comes just before 'A', so lettre - '@' gives 0 for '@', 1 for 'A' and 12 for 'L', the
    // table's thirteen entries.
    if (lettre < '@' || lettre > 'L') {
        return {0, 0};
    }
    return kPointsChauds[static_cast<std::size_t>(lettre - '@')];
}

bool Fn_SceneAAvantPlan(int scene) {
    switch (scene) {
    case 3:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

Zone Fn_ZoneScene(int scene) {
    const Zone& zero = kDisposition.scene0;
    // Scenes go four to a row, left to right, and each row stands one scene higher: scene 6 is
    // column 2, row 1, so x = 260 + 2 × 180 = 620 and y = 376 − 180 = 196.
    return {zero.x + (scene % 4) * zero.largeur, zero.y - (scene / 4) * zero.hauteur, zero.largeur,
            zero.hauteur};
}

Zone Fn_ZoneLigne(int ligne) {
    const DispositionPlateau& d = kDisposition;
    return {d.carte.x, d.carte.y + d.margeFiche + d.pasLignes * (ligne - 1), d.carte.largeur,
            d.coteSymbole};
}

Zone Fn_ZoneMarque(int ligne) {
    const Zone& premiere = kDisposition.marque;
    return {premiere.x, premiere.y + kDisposition.pasMarques * (ligne - 1), premiere.largeur,
            premiere.hauteur};
}

std::pair<int, int> Fn_Rangee(int n) {
    const DispositionPlateau& d = kDisposition;
    const int pas = d.boite.largeur + d.ecartBoites;
    // For five boxes: pas = 72 + 5 = 77 and centree = (1000 − 385) / 2 = 307.
    const int centree = (d.fenetre.largeur - n * pas) / 2;
    const int fin = d.ampoule.x - d.margeAmpoule;
    // The last box ends one gap short of centree + n × pas. With five boxes the row ends at 307 +
    // 385 − 5 = 687, well before fin = 940 − 6 = 934, so it stays centred.
    if (centree + n * pas - d.ecartBoites <= fin) {
        return {centree, pas};
    }
    const int serre = d.boite.largeur + d.ecartSerre;
    // Otherwise the row closes up and is aligned right against fin. With twelve boxes, centred
    // would end at 38 + 924 − 5 = 957, past 934; with step 76 the start is 934 − (912 − 4) = 26.
    return {fin - (n * serre - d.ecartSerre), serre};
}
