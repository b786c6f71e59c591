// The sentences of the sheet lines.
#include "phrases.hpp"

#include "cp1252.hpp"
#include "jugement.hpp"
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

std::string Phrases::Fn_Nom(char lettre) const {
    const auto it = m_noms.find(lettre);
    return it == m_noms.end() ? std::string(1, lettre) : it->second;
}

// "du hérisson", "de la tortue", "de l'écureuil", "de Zapelo".
std::string Phrases::Fn_NomApresDe(char lettre) const {
    const std::string nom = Fn_Nom(lettre);
    if (nom.rfind("le ", 0) == 0) {
        return "du " + nom.substr(3);
    }
    return "de " + nom;
}

std::string Phrases::Fn_Phrase(const std::string& code) const {
    const std::string a = Fn_Majuscule(Fn_Nom(code[0]));
    const char relation = code[1];
    const char b = code.back();
    switch (relation) {
    case 'M':
    case 'N':
    case 'O':
    case 'P':
        return a + " est dans l'arbre " + std::to_string(Fn_ArbreDeRelation(relation)) + ".";
    case 'U':
    case 'X':
    case 'Y':
    case 'Z':
        return a + " n'est pas dans l'arbre " + std::to_string(Fn_ArbreDeRelation(relation)) + ".";
    case 'S':
        return a + " est dans le même arbre que " + Fn_Nom(b) + ", plus haut ou plus bas.";
    case 'T':
        return a + " n'est pas dans l'arbre " + Fn_NomApresDe(b) + ", ni en haut, ni en bas.";
    case 'V':
        return a + " est dans un arbre juste à côté de l'arbre " + Fn_NomApresDe(b) +
               ", à droite ou à gauche.";
    case 'W':
        return a + " n'est ni dans l'arbre " + Fn_NomApresDe(b) +
               ", ni dans un arbre juste à côté.";
    case 'R':
        return a + " est dans un arbre à gauche de l'arbre " + Fn_NomApresDe(b) +
               ", juste à côté ou plus loin.";
    default:
        return a + ".";
    }
}
