// The French sentence printed after a line's symbols: the line said in words for
// a child, with the characters' names from the game's labels.
#pragma once

#include <map>
#include <string>

class Phrases {
public:
    // Reads the names "[A]le hérisson"... from the labels file (Windows-1252).
    explicit Phrases(const std::string& cheminEtiquettes);

    bool complet() const { return m_noms.size() == 13; }

    // The sentence (UTF-8) of a line code such as "A-R-@" without its dashes: "AR@".
    std::string phrase(const std::string& code) const;

private:
    std::string nom(char lettre) const;

    std::map<char, std::string> m_noms; // UTF-8
};
