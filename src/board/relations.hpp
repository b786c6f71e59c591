// The relation letters of the sheet, one row each: the family a line belongs to,
// how it is judged, the tree it names and the words a child hears and reads. The
// check, the board's rules, the level checks, the level tools and the tests all
// read them from here.
#pragma once

#include <array>
#include <cstddef>

// The families in the order the levels bring them in, which is the order of their
// difficulty: a tree named, a tree ruled out, two characters in one tree or not,
// neighbouring or distant trees, further left.
enum class Famille { DansArbre, PasDansArbre, MemeArbre, Voisins, AGauche, Aucune };
inline constexpr std::size_t kNombreFamilles = 5;

// How a line is judged on the positions of its characters (predicats.hpp).
enum class Predicat {
    DansArbre,    // the first character stands in the tree named
    PasDansArbre, // it does not
    MemeArbre,    // both stand in one tree, at any height
    PasMemeArbre, // they do not
    Voisins,      // they stand in neighbouring trees
    Loin,         // neither in one tree nor in neighbouring trees
    AGauche,      // the first stands in a tree further left than the second's
    Jamais,       // never true
};

struct Relation {
    char lettre;
    Famille famille;
    Predicat predicat;
    int arbre;            // the tree named, 1..4; 0 when the line compares two characters
    bool deuxPersonnages; // the line names a second character after the symbol
    // What the symbol says between the two names, in UTF-8: the words of the
    // label file, heard when the line is spoken and read in its tool tip.
    const char* mots;
};

inline constexpr std::size_t kNombreRelations = 14;

// The rows of M..Z. Q is a symbol that is never true, and no level uses it.
const std::array<Relation, kNombreRelations>& Fn_Relations();

// The row of a relation letter; nullptr for any other character.
const Relation* Fn_Relation(char lettre);

// The family of a relation letter; Aucune for Q and for any other character.
Famille Fn_FamilleDeRelation(char relation);

// The symbol letters 'M'..'Z'.
bool Fn_EstRelation(char lettre);
// The relations that compare two characters (R S T V W); the others speak of one.
bool Fn_RelationADeuxPersonnages(char relation);
