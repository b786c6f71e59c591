// zapelo-catalogue: checks, solves, scrambles and unscrambles the level
// catalogue, gives the game's hint on a placement, and lists a class's progress.
#include "commandes.hpp"
#include "console.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Printed on standard output for help and on standard error after a usage error. The exit codes it
// lists are those of CodeSortie.
const char* kAide =
    "usage : zapelo-catalogue COMMANDE ARGUMENTS\n"
    "\n"
    "  valide SOURCE            vérifie chaque niveau du catalogue (source ou Fiches.txt) :\n"
    "                           distribution, lignes numérotées sans trou, groupes bien\n"
    "                           formés, une seule solution, aucune ligne inutile\n"
    "  resous CATALOGUE NIVEAU  montre la ou les solutions d'un niveau (1 à 88) ;\n"
    "                           CATALOGUE est la source ou un Fiches.txt brouillé\n"
    "  indice CATALOGUE NIVEAU PLACEMENT\n"
    "                           l'indice que le jeu donnerait : PLACEMENT a 12 caractères,\n"
    "                           un par scène de 0 à 11 dans l'ordre de « resous », la\n"
    "                           lettre du personnage qui s'y tient ou « . » ; une ligne :\n"
    "                           « place X S L1,L2 » (X n'a plus que la scène S, par les\n"
    "                           lignes L1,L2, la décisive en dernier), « deplace X » (X\n"
    "                           n'est pas à sa place) ou « tout-place »\n"
    "  grade CATALOGUE          le grade de chaque niveau, en tableau Markdown : le\n"
    "                           raisonnement le plus simple qui le résout (étapes,\n"
    "                           paires, ou essai s'il faut essayer un placement),\n"
    "                           ses tours et ses étapes de paires\n"
    "  crypte SOURCE SORTIE     brouille la source (UTF-8) en Fiches.txt (Windows-1252)\n"
    "  decrypte FICHES          écrit le texte clair d'un Fiches.txt, en UTF-8\n"
    "  bilans DOSSIER           progrès des élèves d'un dossier de bilans, en CSV :\n"
    "                           les colonnes de zapelo-bilans (voir son --help)\n"
    "  --help                   cette aide\n"
    "\n"
    "Codes de sortie : 0 réussi, 1 catalogue invalide, 2 erreur d'usage (pour « indice »,\n"
    "aussi un niveau absent ou un placement refusé), 3 fichier absent, illisible ou\n"
    "impossible à écrire, 4 (bilans) des fiches laissées de côté, nommées sur la\n"
    "sortie d'erreur.\n";

// Every usage error goes through here: the message, a blank line, then the whole help, with exit
// code 2.
int Fn_Usage(const std::string& message) {
    std::cerr << "zapelo-catalogue : " << message << "\n\n" << kAide;
    return kSortieUsage;
}

} // namespace

int main(int argc, char** argv) {
    // This must come first: it gives the arguments as UTF-8 and, on Windows, puts the outputs in
    // binary UTF-8 mode before anything is written.
    const std::vector<std::string> args = Fn_PrepareConsole(argc, argv);
    // No arguments at all is a usage error, not a request for help.
    if (args.empty()) {
        return Fn_Usage("commande manquante");
    }
    const std::string& commande = args[0];
    // n counts the arguments after the command. Each command matches only with its exact count, so
    // 'valide a b' falls through to the error below.
    const std::size_t n = args.size() - 1;
    // Help is tested before the commands and wins whatever follows it.
    if (commande == "--help" || commande == "-h" || commande == "aide") {
        std::cout << kAide;
        return kSortieReussie;
    }
    // Each branch returns the command's own exit code unchanged as the program's exit code.
    if (commande == "valide" && n == 1) {
        return Fn_CommandeValide(args[1]);
    }
    if (commande == "resous" && n == 2) {
        return Fn_CommandeResous(args[1], args[2]);
    }
    if (commande == "indice" && n == 3) {
        return Fn_CommandeIndice(args[1], args[2], args[3]);
    }
    if (commande == "grade" && n == 1) {
        return Fn_CommandeGrade(args[1]);
    }
    if (commande == "crypte" && n == 2) {
        return Fn_CommandeCrypte(args[1], args[2]);
    }
    if (commande == "decrypte" && n == 1) {
        return Fn_CommandeDecrypte(args[1]);
    }
    if (commande == "bilans" && n == 1) {
        return Fn_CommandeBilans(args[1]);
    }
    // A known command that reaches here had the wrong number of arguments. Both messages end with
    // the same help and exit code 2.
    const bool connue = commande == "valide" || commande == "resous" || commande == "indice" ||
                        commande == "grade" || commande == "crypte" || commande == "decrypte" ||
                        commande == "bilans";
    return Fn_Usage(connue ? "mauvais nombre d'arguments pour « " + commande + " »"
                           : "commande inconnue « " + commande + " »");
}
