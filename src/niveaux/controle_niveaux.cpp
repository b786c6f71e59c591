// The rules of a deliverable level and catalogue.
#include "controle_niveaux.hpp"

#include "catalogue.hpp"
#include "cp1252.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"
#include "script_niveau.hpp"
#include "solveur.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <set>

namespace {

// The messages are written here in UTF-8 and handed out in the game's encoding.
std::string Cp(const std::string& utf8) {
    // If the text cannot be put into Windows-1252, it is handed out unchanged as UTF-8.
    return Fn_Utf8VersCp1252(utf8).value_or(utf8);
}

// The text is split on kFinLigne, and each step moves two characters past the start of the
// separator. Two separators in a row give an empty line, and one at the very end adds no line.
std::vector<std::string> Fn_Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        auto fin = texte.find(kFinLigne, debut);
        if (fin == std::string::npos) {
            fin = texte.size();
        }
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return lignes;
}

// "[01]" gives "01"; empty when the line does not start with a key.
std::string Fn_Cle(const std::string& ligne) {
    const auto fin = ligne.find(']');
    // A line with no "[" at its start, or no "]" anywhere, gives an empty key. So does "[]".
    if (ligne.empty() || ligne.front() != '[' || fin == std::string::npos) {
        return {};
    }
    return ligne.substr(1, fin - 1);
}

// Only two digits naming a line from 1 to kLignesParFiche count. "Co", "00", "7" and "" all give
// 0, which callers read as "not a line".
int Fn_NumeroDeLigne(const std::string& cle) {
    if (cle.size() != 2 || !std::isdigit(static_cast<unsigned char>(cle[0])) ||
        !std::isdigit(static_cast<unsigned char>(cle[1]))) {
        return 0;
    }
    const int numero = std::stoi(cle);
    return numero >= 1 && numero <= kLignesParFiche ? numero : 0;
}

void ControleDistribution(const std::string& distribution, std::vector<std::string>& defauts) {
    const int taille = static_cast<int>(distribution.size());
    // The checks that follow count scenes for this size, so they only make sense for a size the
    // board has.
    if (!Fn_TailleDistributionValide(taille)) {
        defauts.push_back(Cp("la distribution « ") + distribution + Cp(" » a ") +
                          std::to_string(taille) + Cp(" lettres au lieu de 3, 4, 6, 8, 9 ou 12"));
        return;
    }
    if (distribution.find(kZapelo) == std::string::npos) {
        defauts.push_back(Cp("la distribution « ") + distribution + Cp(" » n'a pas Zapelo (@)"));
    }
    // Characters are counted per floor. A character with a negative floor counts on none.
    std::array<int, kNombreEtages> parEtage{};
    std::set<char> vues;
    for (const char lettre : distribution) {
        if (!Fn_EstPersonnage(lettre)) {
            defauts.push_back(Cp("la distribution contient « ") + std::string(1, lettre) +
                              Cp(" », qui n'est pas un personnage"));
            continue;
        }
        // A letter is reported again for each extra time it appears.
        if (!vues.insert(lettre).second) {
            defauts.push_back(Cp("la distribution répète « ") + std::string(1, lettre) + Cp(" »"));
        }
        const int etage = Fn_EtageDePersonnage(lettre);
        if (etage >= 0) {
            ++parEtage[static_cast<std::size_t>(etage)];
        }
    }
    // Each floor needs as many useful scenes at this size as it has animals. For example, three
    // animals of floor 1 against two of its scenes is a fault.
    std::array<int, kNombreEtages> scenes{};
    for (const int s : Fn_ScenesUtiles(taille)) {
        ++scenes[static_cast<std::size_t>(Fn_EtageDeScene(s))];
    }
    for (std::size_t etage = 0; etage < scenes.size(); ++etage) {
        if (parEtage[etage] > scenes[etage]) {
            defauts.push_back(Cp("trop d'animaux de l'étage ") + std::to_string(etage) + " (" +
                              std::to_string(parEtage[etage]) + Cp(") pour ses ") +
                              std::to_string(scenes[etage]) + Cp(" scènes à cette taille"));
        }
    }
}

bool Fn_GroupeBienForme(const std::string& groupe) {
    return !groupe.empty() && groupe.front() != '-' && groupe.back() != '-' &&
           groupe.find("--") == std::string::npos;
}

void ControleLigne(int numero, const LigneFiche& ligne, const std::string& distribution,
                   std::vector<std::string>& defauts) {
    const std::string nom = Cp("ligne ") + Fn_DeuxChiffres(numero) + " : ";
    const std::string& groupe = ligne.groupe;
    const std::string& code = ligne.code;
    if (ligne.phrase.empty()) {
        defauts.push_back(nom + Cp("pas de phrase après le groupe « ") + groupe + Cp(" »"));
    }
    if (ligne.phrase.find_first_of("[]|") != std::string::npos) {
        defauts.push_back(nom + Cp("la phrase contient [, ] ou |"));
    }
    const Relation* r = Fn_Relation(ligne.decodee.relation);
    // A malformed group ends the line's checks: its letters and relation would mean nothing.
    if (!Fn_GroupeBienForme(groupe) || !ligne.decodee.bienFormee ||
        r->predicat == Predicat::Jamais) {
        defauts.push_back(nom + Cp("groupe « ") + groupe + Cp(" » mal formé"));
        return;
    }
    // The even positions of the code hold the characters. In a three-letter code, those are
    // code[0] and code[2].
    for (std::size_t i = 0; i < code.size(); i += 2) {
        if (distribution.find(code[i]) == std::string::npos || !Fn_EstPersonnage(code[i])) {
            defauts.push_back(nom + Cp("« ") + std::string(1, code[i]) +
                              Cp(" » n'est pas dans la distribution"));
        }
    }
    if (code.size() == 3 && code[0] == code[2]) {
        defauts.push_back(nom + Cp("le groupe « ") + groupe +
                          Cp(" » compare un personnage à lui-même"));
    }
    // A board three wide has no tree 4, so any relation naming it is refused.
    if (Fn_Largeur(distribution.size()) == 3 && r->arbre == 4) {
        defauts.push_back(nom + Cp("« ") + std::string(1, r->lettre) +
                          Cp(" » parle de l'arbre 4 sur un plateau de trois arbres"));
    }
}

// Keys known, each once, "[Co]" present, lines numbered from 01 without a gap.
void ControleCles(const std::vector<std::string>& lignes, std::vector<std::string>& defauts) {
    std::set<std::string> vues;
    int dernier = 0;
    for (const auto& ligne : lignes) {
        const std::string cle = Fn_Cle(ligne);
        // A line with no key, or with a key other than "Co" or a line number, is reported and
        // skipped. It is then not counted among the keys seen.
        if (cle != "Co" && Fn_NumeroDeLigne(cle) == 0) {
            defauts.push_back(Cp("clé inconnue dans « ") + ligne + Cp(" »"));
            continue;
        }
        if (!vues.insert(cle).second) {
            defauts.push_back(Cp("clé [") + cle + Cp("] en double"));
        }
        // The text after "[key]" is the value; cle.size() + 2 skips the brackets.
        if (Fn_SansEspaces(ligne.substr(cle.size() + 2)).empty()) {
            defauts.push_back(Cp("clé [") + cle + Cp("] sans valeur"));
        }
        // This keeps the highest line number. "[Co]" gives 0 and never raises it.
        dernier = std::max(dernier, Fn_NumeroDeLigne(cle));
    }
    if (vues.count("Co") == 0) {
        defauts.push_back(Cp("pas de distribution [Co]"));
    }
    if (dernier == 0) {
        defauts.push_back(Cp("aucune ligne sur la fiche"));
    }
    // Every number below the highest one that is missing is reported. For example, keys 01, 02 and
    // 04 give "ligne 03 manquante avant la ligne 04".
    for (int numero = 1; numero < dernier; ++numero) {
        if (vues.count(Fn_DeuxChiffres(numero)) == 0) {
            defauts.push_back(Cp("ligne ") + Fn_DeuxChiffres(numero) +
                              Cp(" manquante avant la ligne ") + Fn_DeuxChiffres(dernier));
        }
    }
}

void ControleSolution(const ScriptNiveau& niveau, std::vector<std::string>& defauts) {
    const Probleme probleme = Fn_ProblemeDuScript(niveau);
    // The message treats a count of 1000 or more as a floor, not an exact number.
    const auto resolution = Fn_Resous(probleme, 1000, 0);
    if (resolution.nombre != 1) {
        const std::string nombre =
            resolution.nombre >= 1000 ? Cp("au moins 1000") : std::to_string(resolution.nombre);
        defauts.push_back(nombre + Cp(" solutions au lieu d'une seule"));
        return;
    }
    for (const std::size_t l : Fn_LignesSuperflues(probleme)) {
        // Fn_LignesSuperflues counts lines from 0, and the sheet numbers them from 01.
        defauts.push_back(Cp("la ligne ") + Fn_DeuxChiffres(static_cast<int>(l) + 1) +
                          Cp(" ne sert à rien : sans elle la solution reste unique"));
    }
}

} // namespace

std::vector<std::string> Fn_DefautsScript(const std::string& script) {
    std::vector<std::string> defauts;
    // The keys are checked on the raw lines, before the script is parsed.
    ControleCles(Fn_Lignes(script), defauts);
    const ScriptNiveau niveau = Fn_ScriptNiveau(script);
    ControleDistribution(niveau.distribution, defauts);
    for (int numero = 1; numero <= kLignesParFiche; ++numero) {
        if (niveau.ligne(numero).presente) {
            ControleLigne(numero, niveau.ligne(numero), niveau.distribution, defauts);
        }
    }
    // The search means something only for a well-formed level.
    if (defauts.empty()) {
        ControleSolution(niveau, defauts);
    }
    return defauts;
}

namespace {

// The rank of a key within its level: the cast first, then the lines in order.
int Fn_RangCle(const std::string& ligne) {
    // The first two characters, the level number, are dropped before the key is read. So "05[Co]x"
    // has rank 0 and "05[03]x" rank 3. An unknown key also ranks 0.
    const std::string cle = Fn_Cle(ligne.substr(2));
    return cle == "Co" ? 0 : Fn_NumeroDeLigne(cle);
}

bool Fn_DebutBienForme(const std::string& ligne) {
    // The line needs two digits, a "[" and at least one character after it, with a "]" somewhere.
    return ligne.size() >= 4 && std::isdigit(static_cast<unsigned char>(ligne[0])) &&
           std::isdigit(static_cast<unsigned char>(ligne[1])) && ligne[2] == '[' &&
           ligne.find(']') != std::string::npos;
}

// The form and order of the catalogue's lines; the levels found are marked.
void ControleFormeCatalogue(const std::vector<std::string>& lignes, std::vector<bool>& presents,
                            std::vector<std::string>& defauts) {
    int niveauPrecedent = 0;
    int rangPrecedent = -1;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string& ligne = lignes[i];
        const std::string nom = Cp("ligne ") + std::to_string(i + 1) + Cp(" du catalogue : ");
        if (ligne.empty()) {
            // The search starts at the empty line itself, so it finds only non-empty lines after
            // it. The function returns either way. Levels past an empty line are never marked and
            // later show as absent. Empty lines at the very end are accepted.
            const bool suite = std::any_of(lignes.begin() + static_cast<std::ptrdiff_t>(i),
                                           lignes.end(), [](const auto& l) { return !l.empty(); });
            if (suite) {
                defauts.push_back(nom + Cp("ligne vide, le jeu ne lirait rien au-delà"));
            }
            return;
        }
        if (!Fn_DebutBienForme(ligne)) {
            defauts.push_back(nom + Cp("« ") + ligne + Cp(" » n'a pas la forme NN[clé]valeur"));
            continue;
        }
        const int niveau = std::stoi(ligne.substr(0, 2));
        // A level out of range is skipped before it is marked, which keeps the index into
        // `presents` within its kNombreNiveaux + 1 places.
        if (niveau < 1 || niveau > kNombreNiveaux) {
            defauts.push_back(nom + Cp("niveau ") + ligne.substr(0, 2) + Cp(" hors de 01..88"));
            continue;
        }
        // A level out of order is reported but still marked present and checked.
        if (niveau < niveauPrecedent) {
            defauts.push_back(nom + Cp("niveau ") + Fn_DeuxChiffres(niveau) +
                              Cp(" placé après le niveau ") + Fn_DeuxChiffres(niveauPrecedent));
        }
        const int rang = Fn_RangCle(ligne);
        // Within one level the rank must rise strictly. A repeated key is a fault, and so is
        // "[Co]" after "[01]" (0 ≤ 1). Ranks are compared only within the same level, so
        // rangPrecedent need not be reset.
        if (niveau == niveauPrecedent && rang <= rangPrecedent) {
            defauts.push_back(nom + Cp("clé hors d'ordre, attendue : [Co] puis [01], [02]..."));
        }
        presents[static_cast<std::size_t>(niveau)] = true;
        niveauPrecedent = niveau;
        rangPrecedent = rang;
    }
}

} // namespace

std::vector<std::string> Fn_DefautsCatalogue(const std::string& catalogue) {
    std::vector<std::string> defauts;
    auto lignes = Fn_Lignes(catalogue);
    // Place 0 is unused, so levels index `presents` directly.
    std::vector<bool> presents(kNombreNiveaux + 1, false);
    ControleFormeCatalogue(lignes, presents, defauts);
    for (int niveau = 1; niveau <= kNombreNiveaux; ++niveau) {
        const std::string nom = Cp("niveau ") + Fn_DeuxChiffres(niveau) + " : ";
        if (!presents[static_cast<std::size_t>(niveau)]) {
            defauts.push_back(nom + Cp("absent du catalogue"));
            continue;
        }
        // Each level present is extracted from the whole catalogue and checked as a script. Its
        // faults are prefixed with the level number.
        for (const auto& defaut : Fn_DefautsScript(Fn_ExtraitScript(catalogue, niveau))) {
            defauts.push_back(nom + defaut);
        }
    }
    return defauts;
}
