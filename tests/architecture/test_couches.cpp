// The rooms of the program, read from its own sources: every include runs down
// (the composition root to the windows, the windows to the shared widgets, the
// core and the platform, the platform to the data layer), the level author's room
// is reached by nothing the game runs, the teacher's picture of the class and the
// teacher's actions on a class only by the teacher's windows and tools, the core (and the teacher's
// actions on a class) names no Qt header, no module (a header with its source) leads back to
// itself, the board, the roster and the scores keep to their own rooms, and no window holds the
// board model to write it. The rules are tried first on small planted trees, so that a rule that
// stopped catching anything would show.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The room of a source file, from its folder under src/.
enum class Couche {
    Donnees,
    Coeur,
    Niveaux,
    // src/suivi/: the teacher's picture of the class, read from the records and journals.
    Suivi,
    // src/gestion/: what the teacher does to a class, from zapelo-classe or the teacher's
    // window.
    Gestion,
    Plateforme,
    // src/platform/posix/, src/platform/windows/: one system's implementations of the
    // portable headers of the data layer, the platform and the shared widgets.
    Systeme,
    Controles,
    Fenetres,
    // src/suivi/ui/: the teacher's windows.
    FenetresSuivi,
    Composition
};

struct Source {
    std::string chemin; // relative to src/
    Couche couche;
    std::vector<std::string> inclusLocaux;  // "x.hpp"
    std::vector<std::string> inclusSysteme; // <x>
    // A line holds the board model by a reference it may write through.
    bool modeleEnEcriture = false;
};

using Sources = std::map<std::string, Source>; // by file name

Couche Fn_Couche(const fs::path& relatif) {
    const std::string premier = relatif.begin()->string();
    if (premier == "app") {
        return Couche::Composition;
    }
    if (premier == "platform") {
        const std::string second = std::next(relatif.begin())->string();
        return second == "posix" || second == "windows" ? Couche::Systeme : Couche::Plateforme;
    }
    if (premier == "niveaux") {
        return Couche::Niveaux;
    }
    if (premier == "ui") {
        return Couche::Controles;
    }
    if (premier == "gestion") {
        return Couche::Gestion;
    }
    if (premier == "suivi") {
        return relatif.parent_path().filename() == "ui" ? Couche::FenetresSuivi : Couche::Suivi;
    }
    if (relatif.parent_path().filename() == "ui") {
        return Couche::Fenetres;
    }
    return premier == "data" ? Couche::Donnees : Couche::Coeur;
}

// One source from its path under src/ and its text.
Source Fn_Source(const std::string& relatif, std::istream& texte) {
    static const std::regex inclusion(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex modeleEnEcriture(R"((^|[^\w])ModelePlateau\s*[&*])");
    Source source{relatif, Fn_Couche(relatif), {}, {}};
    std::string ligne;
    std::smatch trouve;
    while (std::getline(texte, ligne)) {
        if (std::regex_search(ligne, trouve, inclusion)) {
            (trouve[1] == "\"" ? source.inclusLocaux : source.inclusSysteme).push_back(trouve[2]);
        }
        source.modeleEnEcriture =
            source.modeleEnEcriture || (std::regex_search(ligne, modeleEnEcriture) &&
                                        ligne.find("const ModelePlateau") == std::string::npos);
    }
    return source;
}

Sources Fn_SourcesDuProgramme() {
    const fs::path racine = fs::path(ZAPELO_SOURCE_DIR) / "src";
    Sources sources;
    for (const auto& entree : fs::recursive_directory_iterator(racine)) {
        const auto extension = entree.path().extension();
        if (extension != ".hpp" && extension != ".cpp") {
            continue;
        }
        std::ifstream fichier(entree.path());
        sources[entree.path().filename().string()] =
            Fn_Source(fs::relative(entree.path(), racine).string(), fichier);
    }
    return sources;
}

// A planted tree: each file's path under src/ and its includes, one per line.
Sources Fn_SourcesPlantees(const std::map<std::string, std::string>& fichiers) {
    Sources sources;
    for (const auto& [chemin, texte] : fichiers) {
        std::istringstream flux(texte);
        sources[fs::path(chemin).filename().string()] = Fn_Source(chemin, flux);
    }
    return sources;
}

// What each room may include of the program's own headers. The windows read no
// data-layer header: a record, a name or a file's rules are the core's to apply.
bool Fn_Permis(Couche de, Couche vers) {
    switch (de) {
    case Couche::Donnees:
        return vers == Couche::Donnees;
    case Couche::Coeur:
        return vers == Couche::Donnees || vers == Couche::Coeur;
    case Couche::Niveaux:
        return vers == Couche::Donnees || vers == Couche::Coeur || vers == Couche::Niveaux;
    case Couche::Suivi:
        return vers == Couche::Donnees || vers == Couche::Coeur || vers == Couche::Suivi;
    case Couche::Gestion:
        return vers == Couche::Donnees || vers == Couche::Coeur || vers == Couche::Gestion;
    case Couche::Plateforme:
        return vers == Couche::Donnees || vers == Couche::Plateforme;
    // Nothing but the system's own folder names a system: every other room reaches it
    // through the portable headers.
    case Couche::Systeme:
        return vers == Couche::Donnees || vers == Couche::Plateforme || vers == Couche::Controles ||
               vers == Couche::Systeme;
    case Couche::Controles:
        return vers == Couche::Donnees || vers == Couche::Coeur || vers == Couche::Controles;
    case Couche::Fenetres:
        return vers == Couche::Coeur || vers == Couche::Plateforme || vers == Couche::Controles ||
               vers == Couche::Fenetres;
    case Couche::FenetresSuivi:
        return vers == Couche::Coeur || vers == Couche::Suivi || vers == Couche::Gestion ||
               vers == Couche::Plateforme || vers == Couche::Controles ||
               vers == Couche::FenetresSuivi;
    case Couche::Composition:
        return vers != Couche::Niveaux && vers != Couche::Systeme;
    }
    return false;
}

// The core's own rooms keep apart: the roster reaches neither the board nor the
// scores, the scores reach neither, and the board reaches the scores only for the
// score rule its session applies. The installation's folders and a class's records
// listed (src/dossiers/) serve them all.
bool Fn_PiecesPermises(const Source& de, const Source& vers) {
    if (de.couche != Couche::Coeur || vers.couche != Couche::Coeur) {
        return true;
    }
    const std::string piece = fs::path(de.chemin).begin()->string();
    const std::string autre = fs::path(vers.chemin).begin()->string();
    return piece == autre || autre == "dossiers" || (piece == "board" && autre == "scoring");
}

bool Fn_EnTeteQt(const std::string& inclus) {
    return inclus.rfind("Q", 0) == 0 || inclus.rfind("qt", 0) == 0;
}

// Every include that does not run down, and every Qt header in the core.
std::vector<std::string> Fn_FlechesInterdites(const Sources& sources) {
    std::vector<std::string> fautes;
    for (const auto& [nom, source] : sources) {
        for (const auto& inclus : source.inclusLocaux) {
            const auto cible = sources.find(inclus);
            if (cible == sources.end()) {
                fautes.push_back(source.chemin + " includes " + inclus + ", which is nowhere");
            } else if (!Fn_Permis(source.couche, cible->second.couche) ||
                       !Fn_PiecesPermises(source, cible->second)) {
                fautes.push_back(source.chemin + " includes " + cible->second.chemin);
            }
        }
        // The session is the board model's one writer; a window reads it.
        if (source.couche == Couche::Fenetres && source.modeleEnEcriture) {
            fautes.push_back(source.chemin + " holds the board model to write it");
        }
        const bool pur = source.couche == Couche::Donnees || source.couche == Couche::Coeur ||
                         source.couche == Couche::Niveaux || source.couche == Couche::Suivi ||
                         source.couche == Couche::Gestion;
        for (const auto& inclus : source.inclusSysteme) {
            if (pur && Fn_EnTeteQt(inclus)) {
                fautes.push_back(source.chemin + " includes <" + inclus + ">");
            }
        }
    }
    return fautes;
}

// A module is a header with its source file: "fichier_code" for both .hpp and .cpp.
// Every circle between modules, as the path that closes it.
std::vector<std::string> Fn_Cercles(const Sources& sources) {
    std::map<std::string, std::set<std::string>> modules;
    for (const auto& [nom, source] : sources) {
        const std::string module = fs::path(nom).stem().string();
        auto& dependances = modules[module];
        for (const auto& inclus : source.inclusLocaux) {
            const std::string autre = fs::path(inclus).stem().string();
            if (autre != module) {
                dependances.insert(autre);
            }
        }
    }
    // Depth-first: a module met again on its own path closes a circle.
    enum class Etat { Neuf, EnCours, Fini };
    std::map<std::string, Etat> etats;
    std::vector<std::string> chemin;
    std::vector<std::string> cercles;
    std::function<void(const std::string&)> visite = [&](const std::string& module) {
        etats[module] = Etat::EnCours;
        chemin.push_back(module);
        const auto trouve = modules.find(module);
        for (const auto& autre :
             trouve == modules.end() ? std::set<std::string>{} : trouve->second) {
            const Etat etat = etats.count(autre) ? etats[autre] : Etat::Neuf;
            if (etat == Etat::EnCours) {
                std::string cercle;
                for (const auto& maillon : chemin) {
                    cercle += maillon + " -> ";
                }
                cercles.push_back(cercle + autre);
            } else if (etat == Etat::Neuf) {
                visite(autre);
            }
        }
        chemin.pop_back();
        etats[module] = Etat::Fini;
    };
    for (const auto& [module, dependances] : modules) {
        if (!etats.count(module)) {
            visite(module);
        }
    }
    return cercles;
}

// The header a source implements: its own, or for one system's implementation
// ("systeme_fichiers_posix.cpp") the portable interface beside it.
bool Fn_AUnEnTete(const Sources& sources, const std::string& souche) {
    if (sources.count(souche + ".hpp") != 0) {
        return true;
    }
    for (const std::string systeme : {"_posix", "_windows"}) {
        if (souche.ends_with(systeme) &&
            sources.count(souche.substr(0, souche.size() - systeme.size()) + ".hpp") != 0) {
            return true;
        }
    }
    return false;
}

// A program's entry: the game's main.cpp, another program's main_<name>.cpp.
bool Fn_EstEntree(const std::string& nom) {
    return nom == "main.cpp" || (nom.starts_with("main_") && nom.ends_with(".cpp"));
}

// Every source file but a program's entry has its own header: a class whose
// member functions spread over two sources makes the two call each other, one
// loop that no include shows.
std::vector<std::string> Fn_SourcesSansEnTete(const Sources& sources) {
    std::vector<std::string> seules;
    for (const auto& [nom, source] : sources) {
        const fs::path chemin(nom);
        if (chemin.extension() == ".cpp" && !Fn_EstEntree(nom) &&
            !Fn_AUnEnTete(sources, chemin.stem().string())) {
            seules.push_back(source.chemin);
        }
    }
    return seules;
}

TEST(Couches, LesReglesAttrapentCeQuOnPlante) {
    const struct {
        const char* plante;
        std::map<std::string, std::string> fichiers;
        std::size_t fleches;
        std::size_t cercles;
        std::size_t seules = 0;
    } cas[] = {
        {"a clean tree",
         {{"app/main.cpp", "#include \"vue.hpp\"\n"},
          {"board/ui/vue.hpp", "#include \"regle.hpp\"\n#include \"bouton.hpp\"\n"},
          {"ui/bouton.hpp", "#include <QPushButton>\n#include \"texte.hpp\"\n"},
          {"board/regle.hpp", "#include \"texte.hpp\"\n"},
          {"niveaux/solveur.hpp", "#include \"regle.hpp\"\n"},
          {"app/main_suivi.cpp", "#include \"fenetre_suivi.hpp\"\n"},
          {"suivi/ui/fenetre_suivi.hpp",
           "#include \"ligne.hpp\"\n#include \"bouton.hpp\"\n#include \"import.hpp\"\n"},
          {"suivi/ligne.hpp", "#include \"regle.hpp\"\n#include \"texte.hpp\"\n"},
          {"gestion/import.hpp", "#include \"regle.hpp\"\n#include \"texte.hpp\"\n"},
          {"platform/son.hpp", "#include \"texte.hpp\"\n"},
          {"data/texte.hpp", "#include <string>\n"}},
         0,
         0},
        {"a back arrow from the core to a window",
         {{"board/regle.hpp", "#include \"vue.hpp\"\n"}, {"board/ui/vue.hpp", ""}},
         1,
         0},
        {"the game reaching the level author's room",
         {{"board/ui/vue.hpp", "#include \"solveur.hpp\"\n"}, {"niveaux/solveur.hpp", ""}},
         1,
         0},
        {"a window reading a record itself",
         {{"roster/ui/liste.hpp", "#include \"fiche.hpp\"\n"}, {"data/fiche.hpp", ""}},
         1,
         0},
        {"Qt in the core", {{"board/regle.hpp", "#include <QString>\n"}}, 1, 0},
        {"the board's core reaching the roster's",
         {{"board/partie.hpp", "#include \"liste.hpp\"\n"}, {"roster/liste.hpp", ""}},
         1,
         0},
        {"the scores reaching the roster, and the board's session the score rule",
         {{"scoring/palmares.hpp", "#include \"liste.hpp\"\n"},
          {"roster/liste.hpp", ""},
          {"board/partie.hpp", "#include \"regle_score.hpp\"\n"},
          {"scoring/regle_score.hpp", ""}},
         1,
         0},
        {"a window holding the board model to write it",
         {{"board/ui/vue.hpp", "class Vue {\n    ModelePlateau& m_modele;\n};\n"},
          {"board/ui/vue_lue.hpp", "const ModelePlateau& modele;\n"}},
         1,
         0},
        {"the game's window reaching the teacher's picture of the class",
         {{"board/ui/vue.hpp", "#include \"ligne.hpp\"\n"}, {"suivi/ligne.hpp", ""}},
         1,
         0},
        {"the teacher's window reading a journal itself",
         {{"suivi/ui/fenetre.hpp", "#include \"journal.hpp\"\n"}, {"data/journal.hpp", ""}},
         1,
         0},
        {"a window reaching the teacher's actions on a class, and Qt in them",
         {{"roster/ui/liste.hpp", "#include \"import.hpp\"\n"},
          {"gestion/import.hpp", "#include <QFile>\n"}},
         2,
         0},
        {"Qt in the teacher's picture of the class",
         {{"suivi/ligne.hpp", "#include <QDate>\n"}},
         1,
         0},
        {"the platform reaching the shared widgets",
         {{"platform/son.hpp", "#include \"bouton.hpp\"\n"}, {"ui/bouton.hpp", ""}},
         1,
         0},
        {"the installation's folders serve every room of the core, and reach none",
         {{"board/partie.hpp", "#include \"chemins.hpp\"\n"},
          {"roster/classe.hpp", "#include \"chemins.hpp\"\n"},
          {"dossiers/chemins.hpp", "#include \"classe.hpp\"\n"}},
         1,
         1},
        {"a loop between two files of one room",
         {{"board/ui/vue.cpp", "#include \"clavier.hpp\"\n"},
          {"board/ui/clavier.cpp", "#include \"vue.hpp\"\n"},
          {"board/ui/vue.hpp", ""},
          {"board/ui/clavier.hpp", ""}},
         0,
         1},
        {"one class over two sources",
         {{"board/ui/vue.hpp", ""},
          {"board/ui/vue.cpp", "#include \"vue.hpp\"\n"},
          {"board/ui/vue_clavier.cpp", "#include \"vue.hpp\"\n"}},
         0,
         0,
         1},
        {"one implementation per system of a portable interface",
         {{"data/disque.hpp", ""},
          {"ui/polices.hpp", ""},
          {"platform/posix/disque_posix.cpp", "#include \"disque.hpp\"\n"},
          {"platform/windows/disque_windows.cpp",
           "#include \"disque.hpp\"\n#include \"utf16_windows.hpp\"\n"},
          {"platform/windows/utf16_windows.hpp", ""},
          {"platform/windows/polices_windows.cpp", "#include \"polices.hpp\"\n"}},
         0,
         0,
         0},
        {"a system named above its folder",
         {{"app/main.cpp", "#include \"son_alsa.hpp\"\n"},
          {"data/disque.cpp", "#include \"utf16_windows.hpp\"\n"},
          {"data/disque.hpp", ""},
          {"platform/posix/son_alsa.hpp", ""},
          {"platform/windows/utf16_windows.hpp", ""}},
         2,
         0},
    };
    for (const auto& c : cas) {
        const Sources sources = Fn_SourcesPlantees(c.fichiers);
        EXPECT_EQ(Fn_FlechesInterdites(sources).size(), c.fleches) << c.plante;
        EXPECT_EQ(Fn_Cercles(sources).size(), c.cercles) << c.plante;
        EXPECT_EQ(Fn_SourcesSansEnTete(sources).size(), c.seules) << c.plante;
    }
}

TEST(Couches, LeProgrammeSuitLesRegles) {
    const Sources sources = Fn_SourcesDuProgramme();
    ASSERT_GT(sources.size(), 20u);
    for (const auto& faute : Fn_FlechesInterdites(sources)) {
        ADD_FAILURE() << faute;
    }
    for (const auto& cercle : Fn_Cercles(sources)) {
        ADD_FAILURE() << "circle: " << cercle;
    }
    for (const auto& seule : Fn_SourcesSansEnTete(sources)) {
        ADD_FAILURE() << seule << " has no header of its own";
    }
}

} // namespace
