// Fn_LitCle with any key on any text (the input is split at its first NUL byte):
// the value is a trimmed piece of one line of the text, found after the key.
#include "texte_balise.hpp"

#include "exige.hpp"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string entree(reinterpret_cast<const char*>(donnees), taille);
    const auto nul = entree.find('\0');
    const std::string cle = entree.substr(0, nul);
    const std::string texte = nul == std::string::npos ? std::string{} : entree.substr(nul + 1);

    const std::string valeur = Fn_LitCle(cle, texte);
    if (valeur.empty()) {
        return 0;
    }
    const auto position = texte.find(cle);
    Exige(!cle.empty() && position != std::string::npos, "a value only where the key is");
    Exige(valeur.front() != ' ' && valeur.back() != ' ', "spaces trimmed");
    Exige(valeur.find("\r\n") == std::string::npos, "a value stays on its line");
    Exige(texte.find(valeur, position + cle.size()) != std::string::npos,
          "the value follows the key");
    return 0;
}
