// A player record made of any bytes, read as the roster, the results window and
// the board read it: Fn_LitFichierCode, the roster's entries, the ranking and the
// progress. None of them may fail, and the roster entry must lead back to the file.
#include "classe.hpp"
#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fichier_code.hpp"
#include "liste_fiches.hpp"
#include "palmares.hpp"
#include "progression.hpp"

#include "exige.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One reports folder per fuzzing process, removed when it ends.
class DossierDuProcessus {
public:
    DossierDuProcessus()
        : m_chemin(fs::temp_directory_path() / ("zapelo-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(m_chemin);
    }
    ~DossierDuProcessus() {
        std::error_code ignore;
        fs::remove_all(m_chemin, ignore);
    }
    std::string chemin() const { return m_chemin.string() + "/"; }

private:
    fs::path m_chemin;
};

const std::string& DossierBilans() {
    static const DossierDuProcessus dossier;
    static const std::string chemin = dossier.chemin();
    return chemin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    const std::string chemin = DossierBilans() + "lea.txt";
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;

    const std::string clair = Fn_LitFichierCode(chemin);
    const std::string premiereLigne = octets.substr(0, octets.find_first_of("\r\n"));
    if (octets.size() > kGenreFiche.tailleMax) {
        Exige(clair.empty(), "a file larger than a record is unreadable");
    } else {
        Exige(clair == Fn_Decrypte(premiereLigne, Fn_CleDonnees()), "only the first line counts");
    }

    const auto fiches = Fn_LitFiches(DossierBilans());
    Exige(fiches.size() == 1 && fiches[0].fichier == "lea.txt" && fiches[0].texte == clair,
          "the folder holds the one record");
    for (const auto& entree : Classe(DossierBilans()).entrees(fiches)) {
        Exige(Fn_FichierDeEntree(entree.entree) == "lea.txt", "the roster entry leads to its file");
    }
    (void)Fn_Palmares(fiches);
    Progression progression;
    ChargeCourant(chemin, progression);
    return 0;
}
