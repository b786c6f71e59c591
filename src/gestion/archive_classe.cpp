// A class's archive as a file.
#include "archive_classe.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "systeme_fichiers.hpp"

#include <cstdio>

std::string Fn_NomArchive(const std::string& classe, const Moment& maintenant, int rang) {
    // The class name in Windows-1252 (empty when it cannot be converted), folded by Fn_NomReplie;
    // an empty result falls back to "classe".
    const std::string souche = Fn_NomReplie(Fn_Utf8VersCp1252(classe).value_or(""));
    const auto jour = Fn_JourLocal(maintenant);
    char date[16];
    // The local day as year, month and day, four, two and two digits.
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(jour.year()),
                  static_cast<unsigned>(jour.month()), static_cast<unsigned>(jour.day()));
    // A rang of 2 adds "-2" before ".tar"; a rang of 1 or less adds nothing.
    return "zapelo-" + (souche.empty() ? std::string("classe") : Fn_Cp1252VersUtf8(souche)) + "-" +
           date + (rang > 1 ? "-" + std::to_string(rang) : std::string()) + ".tar";
}

ArchiveEcrite Fn_EcritArchive(const std::string& chemin,
                              const std::vector<MembreArchive>& membres) {
    FichierNeuf neuf = Fn_CreeFichierNeuf(chemin);
    if (neuf.nomPris) {
        return {true, {}};
    }
    if (neuf.poignee == -1) {
        return {false, neuf.raison};
    }
    if (std::string raison = Fn_TermineFichierNeuf(neuf, Fn_Tar(membres)); !raison.empty()) {
        // A failure while finishing removes the partly written file, so no broken archive is left
        // under that name.
        Retire(chemin);
        return {false, std::move(raison)};
    }
    return {};
}
