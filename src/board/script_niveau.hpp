// A level script read once: its cast and its sheet lines, each line's symbol group,
// sentence and code, and the code decoded into the characters and the relation it
// names. The check, the sheet's drawing and sounds, the keyboard, the solver, the
// reasoning models and the level checks all read a line from here.
#pragma once

#include "regles_plateau.hpp"

#include <array>
#include <string>

// A line code decoded: "@RA" names Zapelo, the relation R and the hedgehog. The check
// reads a code by its letters' places whatever its length, and so do these fields:
// a code too short for a relation has none, and a code longer than three letters
// names its last letter as the second character.
struct LigneCodee {
    char premier = '\0';  // the code's first letter: the character the line is about
    char relation = '\0'; // its second letter; '\0' for a code shorter than two letters
    char second = '\0';   // its last letter from the third on; '\0' for a shorter code
    // A symbol letter with exactly the letters it needs: two for a line about one
    // character, three for a line that compares two.
    bool bienFormee = false;

    bool operator==(const LigneCodee&) const = default;
};

LigneCodee Fn_DecodeLigne(const std::string& code);

// The line code of a sheet value: the symbol group before the first space, with
// every '-' taken out ("@-R-A Zapelo ..." gives "@RA").
std::string Fn_CodeLigne(const std::string& valeur);

// One line of the sheet as the script writes it, "[05]@-R-A Zapelo est ...".
struct LigneFiche {
    // The script has a value for the line, spaces aside: the check judges it.
    bool presente = false;
    std::string groupe; // the symbol group as drawn, "@-R-A"; empty when nothing is drawn
    std::string phrase; // what follows the group, spaces trimmed
    std::string code;   // "@RA": the symbols heard and named, in order
    // The symbols the sheet draws, in order: the group's characters and relations,
    // any other sign left out ("@-R-A" and "@-R-A?" both give "@RA").
    std::string symboles;
    LigneCodee decodee;
};

struct ScriptNiveau {
    std::string distribution; // the cast "[Co]", without its '|' marks
    std::array<LigneFiche, kLignesParFiche> lignes{};

    // Line 1..11.
    const LigneFiche& ligne(int numero) const {
        return lignes.at(static_cast<std::size_t>(numero - 1));
    }
};

ScriptNiveau Fn_ScriptNiveau(const std::string& script);

// The key of sheet line `numero` (1..11): "[01]".."[11]".
std::string Fn_CleLigne(int numero);
