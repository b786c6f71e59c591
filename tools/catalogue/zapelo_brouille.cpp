// zapelo-brouille: the build's scrambling of the level catalogue into the game's
// Fiches.txt, the command `zapelo-catalogue crypte` alone, so that building the game
// compiles neither the solver nor the level checks.
#include "commandes.hpp"
#include "console.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args = Fn_PrepareConsole(argc, argv);
    if (args.size() != 2) {
        std::cerr << "usage : zapelo-brouille SOURCE SORTIE\n";
        return kSortieUsage;
    }
    return Fn_CommandeCrypte(args[0], args[1]);
}
