// The seven tests of a line. The lists are written out rather than computed from
// columns: outside a well-formed line (a missing letter, a letter compared with
// itself) they give answers that columns would not, and the check keeps them.
#include "predicats.hpp"

#include "regles_plateau.hpp"

#include <algorithm>
#include <initializer_list>

namespace {

// Linear search of a short literal list; true when valeur is one of its entries.
bool Fn_Parmi(int valeur, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

// Gives the 1-based place of the letter's first occurrence, or 0 when it is absent; a '\0' letter
// (a line that names no second character) always counts as absent. Example: "ABC" and 'C' gives
// index 2, so 3.
int Fn_Position(const std::string& chaine, char lettre) {
    const auto i = lettre == '\0' ? std::string::npos : chaine.find(lettre);
    return i == std::string::npos ? 0 : static_cast<int>(i) + 1;
}

} // namespace

// The width is derived from the length of the placement string, not from the line.
PositionsLigne Fn_PositionsLigne(const std::string& chaine, const LigneCodee& ligne) {
    PositionsLigne positions;
    positions.largeur = Fn_Largeur(chaine.size());
    positions.p = Fn_Position(chaine, ligne.premier);
    positions.q = Fn_Position(chaine, ligne.second);
    return positions;
}

// Trees are read as columns: at width 4, tree t holds t, t+4 and t+8; otherwise it holds t, t+3
// and t+6. Because tree 4 keeps its wide list, p=4 at width 3 is in both tree 1 and tree 4. Any
// other tree number gives false.
bool Fn_EstDansArbre(int arbre, int p, int largeur) {
    const bool large = largeur == 4;
    switch (arbre) {
    case 1:
        return large ? Fn_Parmi(p, {1, 5, 9}) : Fn_Parmi(p, {1, 4, 7});
    case 2:
        return large ? Fn_Parmi(p, {2, 6, 10}) : Fn_Parmi(p, {2, 5, 8});
    case 3:
        return large ? Fn_Parmi(p, {3, 7, 11}) : Fn_Parmi(p, {3, 6, 9});
    case 4:
        // The fourth tree has only ever had the lists of the wide board.
        return Fn_Parmi(p, {4, 8, 12});
    default:
        return false;
    }
}

// Returns the first tree that holds p, so tree 4 is never tried at width 3. An absent letter (p=0)
// gives 0.
int Fn_ArbreDePosition(int p, int largeur) {
    const int dernier = largeur == 4 ? 4 : 3;
    for (int arbre = 1; arbre <= dernier; ++arbre) {
        if (Fn_EstDansArbre(arbre, p, largeur)) {
            return arbre;
        }
    }
    return 0;
}

// Takes the gap d = q - p, so d=0 gives false. Same tree means a gap of one or two whole rows, for
// example ±3 or ±6 at width 3.
bool Fn_EstDansLeMemeArbre(int d, int largeur) {
    return largeur == 4 ? Fn_Parmi(d, {4, -4, 8, -8}) : Fn_Parmi(d, {3, -3, 6, -6});
}

// Neighbour gaps depend on p's tree. At width 3 in tree 1, d=-2 takes p=4 to q=2, which is in tree
// 2. An edge tree accepts only the gaps toward its single inner side. Tree 0 gives false.
bool Fn_EstVoisin(int p, int d, int largeur) {
    const int arbre = Fn_ArbreDePosition(p, largeur);
    if (largeur == 4) {
        switch (arbre) {
        case 1:
            return Fn_Parmi(d, {1, -3, 5, -7, 9});
        case 2:
        case 3:
            return Fn_Parmi(d, {1, -1, 3, -3, 5, -5, 7, -7, 9, -9});
        case 4:
            return Fn_Parmi(d, {-1, 3, -5, 7, -9});
        default:
            return false;
        }
    }
    switch (arbre) {
    case 1:
        return Fn_Parmi(d, {1, -2, 4, -5, 7});
    case 2:
        return Fn_Parmi(d, {1, -1, 2, -2, 4, -4, 5, -5, 7, -7});
    case 3:
        return Fn_Parmi(d, {-1, 2, -4, 5, -7});
    default:
        return false;
    }
}

// In the first tree, every gap outside its own column counts, d=0 included. At width 3, p=4 and
// d=2 give q=6 in tree 3: true. The last tree gives false.
bool Fn_EstAGauche(int p, int d, int largeur) {
    const int arbre = Fn_ArbreDePosition(p, largeur);
    if (largeur == 4) {
        switch (arbre) {
        case 1:
            return !Fn_Parmi(d, {4, -4, 8, -8});
        case 2:
            return Fn_Parmi(d, {1, 2, -3, -2, 5, 6, -7, -6, 9, 10});
        case 3:
            return Fn_Parmi(d, {1, -3, 5, -7, 9});
        default:
            return false;
        }
    }
    switch (arbre) {
    case 1:
        return !Fn_Parmi(d, {3, -3, 6, -6});
    case 2:
        return Fn_Parmi(d, {1, -2, 4, -5, 7});
    default:
        return false;
    }
}
