// zapelo-bilans: the class's progress for the teacher, read from the game's own
// reports folder (the one the installation's settings name, else bilans/ beside the
// program) or from the folder given. It changes nothing, so it is safe to run while
// the pupils play.
#include "bilans.hpp"
#include "commandes.hpp"
#include "console.hpp"

#include "chemins.hpp"
#include "dossier_programme.hpp"
#include "fichiers.hpp"
#include "horloge_systeme.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char* kAide =
    "usage : zapelo-bilans [DOSSIER]\n"
    "\n"
    "Écrit les progrès des élèves en CSV (UTF-8 avec sa marque d'ordre des octets,\n"
    "pour les tableurs ; dans l'ordre des noms), sous ces titres :\n"
    "Élève;Niveau;Score;Dernier jeu;Minutes sur le niveau;\n"
    "Vérifications fausses sur le niveau;Niveaux réussis en 7 jours;État;\n"
    "Indices sur le niveau\n"
    "Niveau 89 : les 88 niveaux sont finis. Du journal de chaque élève : le dernier\n"
    "jour de jeu, les minutes passées à jouer et les vérifications fausses sur le\n"
    "niveau en cours (un plateau laissé 5 minutes sans geste ne compte plus), les\n"
    "niveaux réussis en sept jours, « bloqué » (5 vérifications fausses ou\n"
    "20 minutes sur le niveau), « en pause », « en jeu » ou « inactif » (rien joué\n"
    "en 7 jours), et les indices pris sur le niveau en cours.\n"
    "Sans DOSSIER, lit le dossier des fiches du jeu : celui que nomme la ligne\n"
    "« bilans=DOSSIER » du fichier zapelo.conf à côté du programme, sinon bilans/ à\n"
    "côté du programme. Ne change rien.\n"
    "\n"
    "Sur la sortie d'erreur : chaque fiche laissée de côté (illisible, ou dont la\n"
    "lecture n'a pas abouti 10 secondes après la dernière fiche lue) avec la raison,\n"
    "chaque niveau ou score que le jeu ne lit pas comme il est écrit, chaque journal\n"
    "d'un autre compte que sa fiche et chaque événement daté après la lecture,\n"
    "laissés de côté.\n"
    "\n"
    "Codes de sortie : 0 réussi, 2 erreur d'usage, 3 dossier absent ou illisible,\n"
    "4 des fiches ou des journaux ont été laissés de côté (le reste est écrit).\n";

// The records' folder as the game finds it: the program's real folder (a link that
// starts the program, /usr/games/zapelo-bilans, leads to the same one), then the
// installation's settings there.
std::string Fn_DossierBilansDuJeu(const char* argv0) {
    const Chemins chemins = Fn_CheminsInstallation(Fn_DossierProgramme(argv0));
    if (!chemins.reglagesIgnores.empty()) {
        std::cerr << "zapelo-bilans : " << chemins.reglagesIgnores << "\n";
    }
    return chemins.bilans;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = Fn_PrepareConsole(argc, argv);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kAide;
        return kSortieReussie;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with('-'))) {
        std::cerr << "zapelo-bilans : usage incorrect\n\n" << kAide;
        return kSortieUsage;
    }
    const std::string dossier = args.empty() ? Fn_DossierBilansDuJeu(argv[0]) : args[0];
    return Fn_EcritBilans(dossier, HorlogeSysteme().maintenant(), "zapelo-bilans");
}
