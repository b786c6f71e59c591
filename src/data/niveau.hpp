// The level a player's record names: none, a level to play, or the whole game passed.
#pragma once

#include "fiche_joueur.hpp"

#include <cstdint>
#include <string>

// What "[courant]" says. On disk the game passed is the text "89" and nothing else
// ("089" opens an empty board, as any number that is no level of the game does), so
// a level is read from its text, not from its number.
class Niveau {
public:
    enum class Sorte {
        Aucun,   // no record, or a number that is no level of the game: an empty board
        EnJeu,   // a level to play, 1 to 88
        Termine, // every level passed: the roster opens the results
    };

    // No record: level 0.
    constexpr Niveau() = default;
    // The level of that number as the game counts: 1 to 88 to play, 89 passed, any
    // other none (kept, as the board shows it).
    constexpr explicit Niveau(int numero)
        : m_sorte(sorteDu(numero)), m_numero(static_cast<std::int16_t>(numero)) {}
    // "[courant]" as written: "89" is the game passed; otherwise the number the text
    // begins with, as the board reads it.
    static Niveau lu(const std::string& ecrit);

    constexpr Sorte sorte() const { return m_sorte; }
    constexpr bool enJeu() const { return m_sorte == Sorte::EnJeu; }
    constexpr bool termine() const { return m_sorte == Sorte::Termine; }
    // The number written to disk, shown and scored: 0 for no record, 89 once passed.
    constexpr int numero() const { return m_numero; }
    // The level that follows this one passed: after 88, the game passed.
    constexpr Niveau suivant() const { return Niveau(m_numero + 1); }

    constexpr bool operator==(const Niveau&) const = default;

private:
    static constexpr Sorte sorteDu(int numero) {
        if (numero >= 1 && numero < kNiveauTermine) {
            return Sorte::EnJeu;
        }
        return numero == kNiveauTermine ? Sorte::Termine : Sorte::Aucun;
    }

    Sorte m_sorte = Sorte::Aucun;
    std::int16_t m_numero = 0;
};
