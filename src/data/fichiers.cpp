// Native paths, the file-system probes and the plain-text reader.
#include "fichiers.hpp"

#include "chemin_utf8.hpp"
#include "cp1252.hpp"
#include "texte_balise.hpp"

#include <system_error>

namespace fs = std::filesystem;

// The folder's path is used unchanged, so it must already end with its separator; only the
// record's name is converted from Windows-1252 to UTF-8.
std::string Fn_CheminFichier(const std::string& dossier, const std::string& nomCp1252) {
    return dossier + Fn_Cp1252VersUtf8(nomCp1252);
}

bool Fn_FichierExiste(const std::string& chemin) {
    std::error_code erreur;
    // With the error_code overload nothing is thrown: a path whose status cannot be read counts as
    // absent, and so does a link to nothing.
    return fs::exists(fs::status(Fn_CheminFs(chemin), erreur));
}

bool Fn_EstDossier(const std::string& chemin) {
    std::error_code erreur;
    return fs::is_directory(fs::status(Fn_CheminFs(chemin), erreur));
}

std::string Fn_LitTexte(const std::string& chemin) {
    const auto lu = Fn_LitFichierRegulier(chemin, kGenreTexte);
    const std::string& brut = lu.octets;
    std::string resultat;
    resultat.reserve(brut.size() + 2);
    std::string ligne;
    bool ligneOuverte = false;
    for (std::size_t i = 0; i < brut.size(); ++i) {
        // Only CR ends a line. For example "a\r\nb\rc\n" gives "a\r\n", then "b\r\n", then
        // "c\n\r\n".
        if (brut[i] != '\r') {
            ligne += brut[i];
            ligneOuverte = true;
            continue;
        }
        if (i + 1 < brut.size() && brut[i + 1] == '\n') {
            ++i;
        }
        resultat += ligne + kFinLigne;
        ligne.clear();
        ligneOuverte = false;
    }
    // A last line without CR still gets its CR LF. A file that ends with CR gets no extra empty
    // line.
    if (ligneOuverte) {
        resultat += ligne + kFinLigne;
    }
    return resultat;
}
