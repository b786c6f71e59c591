// A test's texts in the game's encoding: the sources are written in UTF-8, the game
// speaks Windows-1252; and a player record's text as the game saves it.
#pragma once

#include "cp1252.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The Windows-1252 bytes of a UTF-8 text; a text Windows-1252 cannot hold is a
// mistake of the test itself.
inline std::string Cp(std::string_view utf8) {
    const auto cp = Fn_Utf8VersCp1252(std::string(utf8));
    if (!cp) {
        throw std::invalid_argument("not Windows-1252: " + std::string(utf8));
    }
    return *cp;
}

// A record's plain text in the order the game saves it: name, level, score.
inline std::string Fn_TexteFiche(std::string_view nomUtf8, int courant, std::int32_t score) {
    return "[nom]" + Cp(nomUtf8) + "\r\n[courant]" + std::to_string(courant) + "\r\n[score]" +
           std::to_string(score);
}
