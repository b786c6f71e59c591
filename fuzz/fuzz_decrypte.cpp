// Fn_Decrypte on any stored line: it never fails, reads the hexadecimal digits in
// either case, and gives back every text that Fn_Crypte scrambled.
#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "texte_balise.hpp"

#include "exige.hpp"

#include <cstdint>
#include <string>

namespace {

std::string Minuscules(std::string texte) {
    for (char& c : texte) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return texte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string entree(reinterpret_cast<const char*>(donnees), taille);
    const std::string& cle = Fn_CleDonnees();

    const std::string clair = Fn_Decrypte(entree, cle);
    // A record saved by hand in lower case is still the same record.
    Exige(Fn_Decrypte(Minuscules(entree), cle) == clair, "digits read in either case");

    // The input read the other way: a random prefix and a text to scramble.
    const std::size_t n = Fn_LongueurPrefixe(cle);
    if (entree.size() > n) {
        const std::string prefixe = entree.substr(0, n);
        const std::string texte = entree.substr(n);
        const std::string stocke = Fn_Crypte(texte, cle, prefixe);
        if (Fn_SansEspaces(texte).empty()) {
            Exige(stocke.empty(), "a blank text is stored as nothing");
        } else {
            Exige(Fn_Decrypte(stocke, cle) == texte, "a scrambled text comes back whole");
        }
    }
    return 0;
}
