// What the board shows and plays for one of the pupil's commands. The session
// answers a command with these, in order; the board window runs them one after the
// other, the next one waiting for the end of a sound that asks it to.
#pragma once

#include <cstdint>
#include <string>

enum class GenreEffet {
    Marque, // the marks of the sheet's lines up to `ligne` appear, as the model holds them
    Son,    // `son` (a native path) starts; with `jusquAuBout` the next effect waits for its end
    Verrou, // a passed level: no target lit, no bulb, the row emptied
    Score,  // the score rolls to the session's, green for a passed level (`reussi`), red otherwise
    Suite,  // Suite and STOP are offered
    Indice, // a hint's marks appear, and its cost rolls down in red from `de`
};

struct Effet {
    GenreEffet genre = GenreEffet::Son;
    int ligne = 0;
    std::string son;
    bool jusquAuBout = false;
    bool reussi = false;
    std::int32_t de = 0;

    bool operator==(const Effet&) const = default;
};
