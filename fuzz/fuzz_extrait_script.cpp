// Fn_ExtraitScript on any catalogue text, for a level number taken from the first
// byte (signed, so that 0, the 88 levels, 99 and negative numbers all come up):
// the script is made only of that level's lines, each opening with "[" and ended by CR LF.
#include "catalogue.hpp"
#include "texte_balise.hpp"

#include "exige.hpp"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) {
        return 0;
    }
    const int courant = static_cast<std::int8_t>(donnees[0]);
    const std::string catalogue(reinterpret_cast<const char*>(donnees) + 1, taille - 1);

    const std::string script = Fn_ExtraitScript(catalogue, courant);
    Exige(script.size() <= catalogue.size() + 2, "no longer than the catalogue");

    char prefixe[16];
    std::snprintf(prefixe, sizeof prefixe, "%02d", courant);
    std::size_t debut = 0;
    while (debut < script.size()) {
        const auto fin = script.find(kFinLigne, debut);
        Exige(fin != std::string::npos, "every line ended by CR LF");
        const std::string ligne = script.substr(debut, fin - debut);
        Exige(!ligne.empty() && ligne.front() == '[', "every line opens with a key");
        Exige(catalogue.find(prefixe + ligne) != std::string::npos, "a line of that level");
        debut = fin + 2;
    }
    (void)Fn_SansBarres(script);
    return 0;
}
