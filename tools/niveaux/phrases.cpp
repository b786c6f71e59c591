// The sentences of the sheet lines: the first character's name, the words of the
// relation as the label file says them, the second character's name.
#include "phrases.hpp"

#include "cp1252.hpp"
#include "fichiers.hpp"
#include "relations.hpp"
#include "texte_balise.hpp"

#include <cctype>

namespace {

std::string Fn_Majuscule(std::string texte) {
    if (!texte.empty()) {
        texte[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texte[0])));
    }
    return texte;
}

} // namespace

Phrases::Phrases(const std::string& cheminEtiquettes) {
    const std::string texte = Fn_LitTexte(cheminEtiquettes);
    for (const char lettre : std::string("@ABCDEFGHIJKL")) {
        const auto nom = Fn_LitCle(std::string("[") + lettre + "]", texte);
        if (!nom.empty()) {
            m_noms[lettre] = Fn_Cp1252VersUtf8(nom);
        }
    }
}

std::string Phrases::nom(char lettre) const {
    const auto it = m_noms.find(lettre);
    return it == m_noms.end() ? std::string(1, lettre) : it->second;
}

std::string Phrases::phrase(const std::string& code) const {
    const Relation* relation = Fn_Relation(code[1]);
    // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) where a word is
    // put in front of a temporary string, as in " " + nom(...), at -O3.
    std::string phrase = Fn_Majuscule(nom(code[0]));
    if (relation != nullptr) {
        phrase.append(" ").append(relation->mots);
        if (relation->deuxPersonnages) {
            phrase.append(" ").append(nom(code.back()));
        }
    }
    phrase += '.';
    return phrase;
}
