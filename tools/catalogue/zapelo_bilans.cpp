// zapelo-bilans: the class's progress for the teacher, read from the game's own
// reports folder (the one the installation's settings name, else bilans/ beside the
// program), from a class's of the installation or from the folder given. It changes
// nothing, so it is safe to run while the pupils play.
#include "bilans.hpp"
#include "commandes.hpp"
#include "console.hpp"
#include "dossier_demande.hpp"

#include "chemins.hpp"
#include "dossier_programme.hpp"
#include "fichiers.hpp"
#include "horloge_systeme.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char* kAide =
    "usage : zapelo-bilans [DOSSIER | --classe NOM]\n"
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
    "Avec --classe NOM, lit le dossier de la classe NOM de l'installation (une ligne\n"
    "« classe.NOM=DOSSIER » du fichier zapelo.conf à côté du programme ; zapelo-classe\n"
    "classes les liste). Sans DOSSIER ni classe, lit le dossier des fiches du jeu :\n"
    "celui de la seule classe que ce fichier déclare, sinon celui que nomme sa ligne\n"
    "« bilans=DOSSIER », sinon bilans/ à côté du programme ; une installation de\n"
    "plusieurs classes demande --classe NOM.\n"
    "Ne change rien.\n"
    "\n"
    "Sur la sortie d'erreur : chaque fiche laissée de côté (illisible, ou dont la\n"
    "lecture n'a pas abouti 10 secondes après la dernière fiche lue) avec la raison,\n"
    "chaque niveau ou score que le jeu ne lit pas comme il est écrit, chaque journal\n"
    "d'un autre compte que sa fiche et chaque événement daté après la lecture,\n"
    "laissés de côté.\n"
    "\n"
    "Codes de sortie : 0 réussi, 2 erreur d'usage ou classe inconnue, 3 dossier\n"
    "absent ou illisible, 4 des fiches ou des journaux ont été laissés de côté (le\n"
    "reste est écrit).\n";

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = Fn_PrepareConsole(argc, argv);
    // The records' folders as the game finds them: the program's real folder (a link
    // that starts the program, /usr/games/zapelo-bilans, leads to the same one), then
    // the installation's settings there. A script that reads the table of a school
    // with several classes names the class: the default folder may hold none of them.
    const Chemins chemins = Fn_CheminsInstallation(Fn_DossierProgramme(argv[0]));
    const DossierDemande demande = Fn_DossierDemande(args, chemins, true);
    if (demande.issue == DossierDemande::Issue::Aide) {
        std::cout << kAide;
        return kSortieReussie;
    }
    if (demande.issue == DossierDemande::Issue::Usage) {
        std::cerr << "zapelo-bilans : usage incorrect\n\n" << kAide;
        return kSortieUsage;
    }
    if (!demande.donne && !chemins.reglagesIgnores.empty()) {
        std::cerr << "zapelo-bilans : " << chemins.reglagesIgnores << "\n";
    }
    if (demande.issue == DossierDemande::Issue::Refus) {
        std::cerr << "zapelo-bilans : " << demande.refus << "\n";
        return kSortieUsage;
    }
    return Fn_EcritBilans(demande.dossier, HorlogeSysteme().maintenant(), "zapelo-bilans");
}
