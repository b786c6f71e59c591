// zapelo-niveaux: makes the 88 levels and writes fiches.txt (the catalogue's
// plain source, UTF-8), PROGRESSION.md and the plot progression.svg. Every level is drawn from its
// own fixed seed, so the same program always writes the same files.
#include "choix.hpp"
#include "courbe.hpp"
#include "generateur.hpp"
#include "phrases.hpp"
#include "plan.hpp"
#include "table_grades.hpp"

#include "catalogue.hpp"
#include "controle_niveaux.hpp"
#include "cp1252.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

constexpr std::uint32_t Fn_Graine(int numero) {
    return 20230u + 7919u * static_cast<std::uint32_t>(numero);
}

// "AR@" is written "A-R-@" on the sheet.
std::string Fn_Groupe(const std::string& code) {
    std::string groupe;
    for (const char c : code) {
        groupe += groupe.empty() ? std::string(1, c) : std::string("-") + c;
    }
    return groupe;
}

std::string Fn_LignesSource(int numero, const NiveauGenere& niveau, const Phrases& phrases) {
    const std::string nn = Fn_DeuxChiffres(numero);
    std::string texte = nn + "[Co]" + niveau.probleme.distribution + "\n";
    for (std::size_t i = 0; i < niveau.probleme.codes.size(); ++i) {
        const auto& code = niveau.probleme.codes[i];
        texte += nn + "[" + Fn_DeuxChiffres(static_cast<int>(i) + 1) + "]" + Fn_Groupe(code) + " " +
                 phrases.phrase(code) + "\n";
    }
    return texte;
}

const char* kEnteteProgression =
    "# Level progression\n"
    "\n"
    "Written by `zapelo-niveaux` with `fiches.txt` and `progression.svg`; do not edit by\n"
    "hand. `zapelo-catalogue grade CATALOGUE` prints the same tables for any catalogue.\n"
    "\n"
    "Each level is graded by two models of how a child reasons without ever trying a\n"
    "placement to see whether it fails (`src/board/raisonnement.hpp`):\n"
    "\n"
    "- *step reasoning*: a line about one character and a tree rules places out; a line\n"
    "  about two characters, one of them placed, rules out the other's places that would\n"
    "  make it false; a placed character's place is taken from all others; a place only\n"
    "  one character can still take is that character's.\n"
    "- *pair reasoning*: the same, and when those rules find nothing, a line about two\n"
    "  characters that are both unplaced rules out a place of one where no place left to\n"
    "  the other makes the line true (one *pair step*, on the first such line of the sheet).\n"
    "\n"
    "- *model*: the weakest model that places every character (`guess`: neither does).\n"
    "- *rounds*: rounds of that model that changed something; a round applies every step\n"
    "  rule once to the state at its start, or one pair step when they change nothing.\n"
    "- *pair steps*: the rounds that needed a pair step.\n"
    "- *difficulty*, to order levels and to measure the rise along a cast size: the model\n"
    "  first, then the rounds, then the pair steps, then the lines\n"
    "  (`Grade::difficulte`); *rank correlation* is Spearman's, of difficulty with\n"
    "  level number.\n"
    "- *families*: in tree (M N O P), not in tree (U X Y Z), same tree (S T),\n"
    "  neighbours (V W), left of (R).\n"
    "\n"
    "![Rounds of reasoning of each level, by model](progression.svg)\n"
    "\n";

bool Fn_Ecrit(const std::string& chemin, const std::string& texte) {
    std::ofstream fichier(chemin, std::ios::binary);
    fichier << texte;
    return static_cast<bool>(fichier);
}

// The catalogue as the game reads it: Windows-1252, lines ended by CR LF.
std::string Fn_CatalogueJeu(const std::string& source) {
    std::string catalogue;
    std::istringstream lignes(source);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        catalogue += Fn_Utf8VersCp1252(ligne).value_or("?") + "\r\n";
    }
    return catalogue;
}

} // namespace

int main(int argc, char** argv) {
    const std::string premier = argc > 1 ? argv[1] : "";
    if (premier == "--help" || premier == "-h" || argc > 2) {
        std::cout << "usage : zapelo-niveaux [DOSSIER]\n"
                     "Fabrique les 88 niveaux et écrit DOSSIER/fiches.txt, "
                     "DOSSIER/PROGRESSION.md et\nDOSSIER/progression.svg "
                     "(par défaut tools/niveaux des sources).\n";
        return argc > 2 ? 2 : 0;
    }
    const std::string dossier = argc > 1 ? premier : ZAPELO_SOURCE_DIR "/tools/niveaux";
    const Phrases phrases(ZAPELO_SOURCE_DIR "/ressources/etiquettes.txt");
    if (!phrases.complet()) {
        std::cerr << "zapelo-niveaux : noms des personnages introuvables dans etiquettes.txt\n";
        return 3;
    }
    const auto plans = Fn_Plan();
    std::vector<std::vector<NiveauGenere>> candidats;
    for (const auto& plan : plans) {
        candidats.push_back(Fn_Candidats(plan, Fn_Graine(plan.numero)));
        std::cout << "niveau " << plan.numero << " : " << candidats.back().size() << " candidats\n"
                  << std::flush;
    }
    const auto choix = Fn_ChoisisNiveaux(plans, candidats);
    if (choix.groupeSansChoix != 0) {
        std::cerr << "zapelo-niveaux : aucun choix de niveaux à partir du niveau "
                  << choix.groupeSansChoix << " ne suit le plan\n";
        return 1;
    }
    std::string source;
    std::vector<NiveauGrade> niveaux;
    for (std::size_t i = 0; i < choix.niveaux.size(); ++i) {
        const auto& niveau = choix.niveaux[i];
        source += Fn_LignesSource(plans[i].numero, niveau, phrases);
        niveaux.push_back({niveau.probleme, niveau.grade});
    }
    const std::string progression = kEnteteProgression + std::string("## By cast size\n\n") +
                                    Fn_TableGroupes(niveaux) + "\n## First levels\n\n" +
                                    Fn_TableApparitions(niveaux) + "\n## Level by level\n\n" +
                                    Fn_TableGrades(niveaux);
    std::cout << progression;
    const auto defauts = Fn_DefautsCatalogue(Fn_CatalogueJeu(source));
    for (const auto& defaut : defauts) {
        std::cerr << Fn_Cp1252VersUtf8(defaut) << "\n";
    }
    if (!defauts.empty()) {
        return 1;
    }
    if (!Fn_Ecrit(dossier + "/fiches.txt", source) ||
        !Fn_Ecrit(dossier + "/PROGRESSION.md", progression) ||
        !Fn_Ecrit(dossier + "/progression.svg", Fn_CourbeSvg(niveaux))) {
        std::cerr << "zapelo-niveaux : écriture impossible dans " << dossier << "\n";
        return 3;
    }
    return 0;
}
