// zapelo-classe: the teacher's tool for the classes of the installation it was
// installed with (the settings beside its real file, or the package's): the list of
// the classes, a school's list brought in, a pupil's level, the archive of a class,
// one pupil restored from it, and the new year.
#include "commandes_classe.hpp"
#include "console.hpp"

#include "chemin_utf8.hpp"
#include "chemins.hpp"
#include "dossier_programme.hpp"
#include "horloge_systeme.hpp"

#include <filesystem>
#include <iostream>
#include <system_error>

int main(int argc, char** argv) {
    const std::vector<std::string> args = Fn_PrepareConsole(argc, argv);
    const Chemins chemins = Fn_CheminsInstallation(Fn_DossierProgramme(argv[0]));
    if (!chemins.reglagesIgnores.empty()) {
        std::cerr << "zapelo-classe : " << chemins.reglagesIgnores << "\n";
    }
    std::error_code erreur;
    const auto courant = std::filesystem::current_path(erreur);
    ContexteClasse contexte{chemins.classes, HorlogeSysteme().maintenant(),
                            erreur ? std::string() : Fn_TexteChemin(courant / "")};
    return Fn_CommandeClasse(args, contexte, std::cout, std::cerr);
}
