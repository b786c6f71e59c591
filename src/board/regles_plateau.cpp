// The board's fixed rules.
#include "regles_plateau.hpp"

#include <algorithm>

int Fn_EtageDeScene(int scene) {
    return scene / kNombreArbres;
}

bool Fn_EstPersonnage(char lettre) {
    return lettre == kZapelo || (lettre >= 'A' && lettre <= 'L');
}

int Fn_EtageDePersonnage(char lettre) {
    // Zapelo's '@' lies outside 'A'..'L' as well, so it gets -1 just like a non-character; callers
    // call Fn_EstPersonnage first to tell the two apart.
    if (lettre < 'A' || lettre > 'L') {
        return -1;
    }
    // Four animals per height in letter order: 'F' gives (5) / 4 = 1, the middle.
    return (lettre - 'A') / kNombreArbres;
}

bool Fn_TailleDistributionValide(int taille) {
    return taille == 3 || taille == 4 || taille == 6 || taille == 8 || taille == 9 || taille == 12;
}

std::string Fn_ScenesInterdites(int taille) {
    switch (taille) {
    case 3:
        return "030405060708091011";
    case 4:
        return "0405060708091011";
    case 6:
        return "030708091011";
    case 8:
        return "08091011";
    case 9:
        return "030711";
    default:
        return "";
    }
}

bool Fn_SceneInterdite(int scene, int taille) {
    const std::string interdites = Fn_ScenesInterdites(taille);
    // Reads the list two digits at a time with std::stoi ("030711" gives 3, 7 and 11). The i + 1
    // bound drops a lone trailing digit, and the empty list for size 12 forbids nothing.
    for (std::size_t i = 0; i + 1 < interdites.size(); i += 2) {
        if (std::stoi(interdites.substr(i, 2)) == scene) {
            return true;
        }
    }
    return false;
}

std::vector<int> Fn_ScenesUtiles(int taille) {
    std::vector<int> scenes;
    // The ascending loop keeps scenes in order. Size 9 loses 3, 7 and 11 and keeps nine scenes,
    // one per character.
    for (int s = 0; s < kNombreScenes; ++s) {
        if (!Fn_SceneInterdite(s, taille)) {
            scenes.push_back(s);
        }
    }
    return scenes;
}

std::vector<int> Fn_ScenesPermises(char lettre) {
    if (!Fn_EstPersonnage(lettre)) {
        return {};
    }
    const int etage = Fn_EtageDePersonnage(lettre);
    std::vector<int> scenes;
    for (int s = 0; s < kNombreScenes; ++s) {
        // Non-characters have already returned, so etage < 0 here means Zapelo, who keeps all
        // twelve scenes; 'E' keeps 4..7.
        if (etage < 0 || Fn_EtageDeScene(s) == etage) {
            scenes.push_back(s);
        }
    }
    return scenes;
}

std::vector<int> Fn_ScenesPermises(char lettre, int taille) {
    auto scenes = Fn_ScenesPermises(lettre);
    std::erase_if(scenes, [taille](int s) { return Fn_SceneInterdite(s, taille); });
    return scenes;
}

unsigned Fn_PositionsPermises(char lettre, int taille) {
    if (!Fn_EstPersonnage(lettre) || !Fn_TailleDistributionValide(taille)) {
        return 0;
    }
    const int etage = Fn_EtageDePersonnage(lettre);
    const auto utiles = Fn_ScenesUtiles(taille);
    unsigned positions = 0;
    // Bit j stands for the j-th used scene, not scene number j. At size 9 the used scenes are
    // 0,1,2,4,5,6,8,9,10, so 'E' gets bits 3..5, which is 56. An animal whose height has no used
    // scene, such as 'I' at size 3, gets 0.
    for (std::size_t j = 0; j < utiles.size(); ++j) {
        if (etage < 0 || Fn_EtageDeScene(utiles[j]) == etage) {
            positions |= 1u << j;
        }
    }
    return positions;
}

std::optional<Places> Fn_PlacesDeDepart(const std::string& distribution) {
    const int taille = static_cast<int>(distribution.size());
    if (!Fn_TailleDistributionValide(taille)) {
        return std::nullopt;
    }
    Places places{};
    for (std::size_t i = 0; i < distribution.size(); ++i) {
        const char lettre = distribution[i];
        // find returns the letter's first index, so a second copy sees an earlier index and the
        // whole cast is refused. Entries past the cast's size stay 0 from Places{}.
        if (!Fn_EstPersonnage(lettre) || distribution.find(lettre) != i) {
            return std::nullopt;
        }
        places[i] = Fn_PositionsPermises(lettre, taille);
    }
    return places;
}

int Fn_Largeur(std::size_t longueur) {
    return longueur == 4 || longueur == 8 || longueur == 12 ? 4 : 3;
}
