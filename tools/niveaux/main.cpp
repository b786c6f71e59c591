// zapelo-niveaux: makes the 88 levels and writes fiches.txt (the catalogue's
// plain source, UTF-8) and PROGRESSION.md. Every level is drawn from its own
// fixed seed, so the same program always writes the same files.
#include "generateur.hpp"
#include "phrases.hpp"
#include "plan.hpp"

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

std::string Fn_DeuxChiffres(int nombre) {
    char chiffres[16];
    std::snprintf(chiffres, sizeof chiffres, "%02d", nombre);
    return chiffres;
}

// "AR@" is written "A-R-@" on the sheet.
std::string Fn_Groupe(const std::string& code) {
    std::string groupe;
    for (const char c : code) {
        groupe += groupe.empty() ? std::string(1, c) : std::string("-") + c;
    }
    return groupe;
}

std::string Fn_FamillesDe(const Probleme& probleme) {
    std::set<Famille> familles;
    for (const auto& code : probleme.codes) {
        familles.insert(Fn_FamilleDeRelation(code[1]));
    }
    std::string texte;
    for (const auto f : familles) {
        texte +=
            (texte.empty() ? "" : ", ") + std::string(kNomsFamilles[static_cast<std::size_t>(f)]);
    }
    return texte;
}

std::string Fn_LignesSource(int numero, const NiveauGenere& niveau, const Phrases& phrases) {
    const std::string nn = Fn_DeuxChiffres(numero);
    std::string texte = nn + "[Co]" + niveau.probleme.distribution + "\n";
    for (std::size_t i = 0; i < niveau.probleme.codes.size(); ++i) {
        const auto& code = niveau.probleme.codes[i];
        texte += nn + "[" + Fn_DeuxChiffres(static_cast<int>(i) + 1) + "]" + Fn_Groupe(code) + " " +
                 phrases.Fn_Phrase(code) + "\n";
    }
    return texte;
}

std::string Fn_LigneProgression(int numero, const NiveauGenere& niveau) {
    std::ostringstream ligne;
    ligne << "| " << numero << " | " << niveau.probleme.distribution.size() << " | `"
          << niveau.probleme.distribution << "` | " << niveau.probleme.codes.size() << " | "
          << Fn_FamillesDe(niveau.probleme) << " | " << niveau.noeuds << " | "
          << niveau.deduction.tours << " | " << niveau.deduction.hypotheses << " |\n";
    return ligne.str();
}

const char* kEnteteProgression =
    "# Level progression\n"
    "\n"
    "Written by `zapelo-niveaux` with `fiches.txt`; do not edit by hand.\n"
    "\n"
    "- *cast*: the characters of the level, `@` being Zapelo.\n"
    "- *lines*: the sheet's lines; each one is needed, and the level has one solution.\n"
    "- *families*: in tree (M N O P), not in tree (U X Y Z), same tree (S T),\n"
    "  neighbours (V W), left of (R).\n"
    "- *search nodes*: characters put down by the solver's depth-first search.\n"
    "- *rounds*: rounds of plain deductions (a line rules places out, a character with\n"
    "  one place left takes it, a place only one character can take is its own).\n"
    "- *guesses*: times those deductions stall and a guess must be tried, over the\n"
    "  whole tree of guesses (0: deductions alone solve the level).\n"
    "\n";

const char* kEnteteTable =
    "## Level by level\n"
    "\n"
    "| level | size | cast | lines | families | search nodes | rounds | guesses |\n"
    "| ---: | ---: | --- | ---: | --- | ---: | ---: | ---: |\n";

struct Resume {
    int premier = 0;
    int dernier = 0;
    std::size_t taille = 0;
    std::size_t lignesMin = 99;
    std::size_t lignesMax = 0;
    int hypothesesMax = 0;
    std::set<Famille> nouvelles; // families first seen in this run of levels
};

// The levels in runs of one cast size: lines, families brought in, hardest guess count.
std::string Fn_Resume(const std::vector<NiveauGenere>& niveaux) {
    std::vector<Resume> resumes;
    std::set<Famille> vues;
    for (std::size_t i = 0; i < niveaux.size(); ++i) {
        const auto& probleme = niveaux[i].probleme;
        const int numero = static_cast<int>(i) + 1;
        if (resumes.empty() || resumes.back().taille != probleme.distribution.size()) {
            Resume nouveau;
            nouveau.premier = numero;
            nouveau.taille = probleme.distribution.size();
            resumes.push_back(nouveau);
        }
        auto& r = resumes.back();
        r.dernier = numero;
        r.lignesMin = std::min(r.lignesMin, probleme.codes.size());
        r.lignesMax = std::max(r.lignesMax, probleme.codes.size());
        r.hypothesesMax = std::max(r.hypothesesMax, niveaux[i].deduction.hypotheses);
        for (const auto& code : probleme.codes) {
            const auto f = Fn_FamilleDeRelation(code[1]);
            if (vues.insert(f).second) {
                r.nouvelles.insert(f);
            }
        }
    }
    std::ostringstream texte;
    texte << "## Summary\n\n"
             "| levels | cast size | lines | families brought in | most guesses |\n"
             "| --- | ---: | --- | --- | ---: |\n";
    for (const auto& r : resumes) {
        std::string nouvelles;
        for (const auto f : r.nouvelles) {
            nouvelles += (nouvelles.empty() ? "" : ", ") +
                         std::string(kNomsFamilles[static_cast<std::size_t>(f)]);
        }
        texte << "| " << r.premier << "-" << r.dernier << " | " << r.taille << " | " << r.lignesMin
              << "-" << r.lignesMax << " | " << nouvelles << " | " << r.hypothesesMax << " |\n";
    }
    texte << "\n";
    return texte.str();
}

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
                     "Fabrique les 88 niveaux et écrit DOSSIER/fiches.txt et "
                     "DOSSIER/PROGRESSION.md\n(par défaut tools/niveaux des sources).\n";
        return argc > 2 ? 2 : 0;
    }
    const std::string dossier = argc > 1 ? premier : ZAPELO_SOURCE_DIR "/tools/niveaux";
    const Phrases phrases(ZAPELO_SOURCE_DIR "/ressources/etiquettes.txt");
    if (!phrases.Fn_Complet()) {
        std::cerr << "zapelo-niveaux : noms des personnages introuvables dans etiquettes.txt\n";
        return 3;
    }
    std::string source;
    std::string table = kEnteteTable;
    std::vector<NiveauGenere> niveaux;
    std::string distributionPrecedente;
    for (const auto& plan : Fn_Plan()) {
        const auto niveau = Fn_GenereNiveau(plan, Fn_Graine(plan.numero), distributionPrecedente);
        if (!niveau) {
            std::cerr << "zapelo-niveaux : aucun niveau " << plan.numero << " ne suit le plan\n";
            return 1;
        }
        distributionPrecedente = niveau->probleme.distribution;
        source += Fn_LignesSource(plan.numero, *niveau, phrases);
        table += Fn_LigneProgression(plan.numero, *niveau);
        niveaux.push_back(*niveau);
        std::cout << Fn_LigneProgression(plan.numero, *niveau) << std::flush;
    }
    const std::string progression = kEnteteProgression + Fn_Resume(niveaux) + table;
    const auto defauts = Fn_DefautsCatalogue(Fn_CatalogueJeu(source));
    for (const auto& defaut : defauts) {
        std::cerr << Fn_Cp1252VersUtf8(defaut) << "\n";
    }
    if (!defauts.empty()) {
        return 1;
    }
    if (!Fn_Ecrit(dossier + "/fiches.txt", source) ||
        !Fn_Ecrit(dossier + "/PROGRESSION.md", progression)) {
        std::cerr << "zapelo-niveaux : écriture impossible dans " << dossier << "\n";
        return 3;
    }
    return 0;
}
