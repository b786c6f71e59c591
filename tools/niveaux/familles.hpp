// The five families of relations, in the order the levels bring them in.
#pragma once

#include <array>
#include <string>

enum class Famille { DansArbre, PasDansArbre, MemeArbre, Voisins, AGauche };
inline constexpr std::size_t kNombreFamilles = 5;

inline constexpr std::array<const char*, kNombreFamilles> kRelationsParFamille = {"MNOP", "UXYZ",
                                                                                  "ST", "VW", "R"};

// English names, for the progression table.
inline constexpr std::array<const char*, kNombreFamilles> kNomsFamilles = {
    "in tree", "not in tree", "same tree", "neighbours", "left of"};

inline Famille Fn_FamilleDeRelation(char relation) {
    for (std::size_t f = 0; f < kNombreFamilles; ++f) {
        if (std::string(kRelationsParFamille[f]).find(relation) != std::string::npos) {
            return static_cast<Famille>(f);
        }
    }
    return Famille::DansArbre;
}
