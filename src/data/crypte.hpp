// The cipher of the scrambled data files: a position- and key-dependent XOR,
// a random prefix so that two scramblings of one text differ, and hexadecimal digits.
#pragma once

#include <random>
#include <string>

// Its own inverse when applied with the same key from position 1.
std::string Fn_Chiffre(const std::string& texte, const std::string& cle);

// Number of random characters put before the text: a third of the key's length, rounded.
std::size_t Fn_LongueurPrefixe(const std::string& cle);

// A prefix of random printable codes 32..123.
std::string Fn_PrefixeAleatoire(std::size_t longueur, std::mt19937& generateur);

// Upper-case hexadecimal of prefix + text through the cipher; empty for a text
// that is blank once its spaces are trimmed. The prefix must have Fn_LongueurPrefixe(cle)
// characters.
std::string Fn_Crypte(const std::string& texte, const std::string& cle, const std::string& prefixe);
std::string Fn_Crypte(const std::string& texte, const std::string& cle);

// The plain text of a scrambled line; empty for a blank line and for one that
// holds anything but hexadecimal digits (a foreign file, not a record of ours).
std::string Fn_Decrypte(const std::string& stocke, const std::string& cle);
