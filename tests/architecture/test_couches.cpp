// The layers of the program, read from its own sources: every include runs down
// (the composition root to the windows, the windows to the core and the platform,
// the platform to the data layer), the core names no Qt header, and no module (a
// header with its source) leads back to itself.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The layer of a source file, from its folder under src/.
enum class Couche { Donnees, Coeur, Plateforme, Fenetres, Composition };

struct Source {
    std::string chemin; // relative to src/
    Couche couche;
    std::vector<std::string> inclusLocaux;  // "x.hpp"
    std::vector<std::string> inclusSysteme; // <x>
};

Couche Fn_Couche(const fs::path& relatif) {
    const std::string premier = relatif.begin()->string();
    if (premier == "app") {
        return Couche::Composition;
    }
    if (premier == "platform") {
        return Couche::Plateforme;
    }
    if (relatif.parent_path().filename() == "ui") {
        return Couche::Fenetres;
    }
    return premier == "data" ? Couche::Donnees : Couche::Coeur;
}

std::map<std::string, Source> Fn_Sources() {
    const fs::path racine = fs::path(ZAPELO_SOURCE_DIR) / "src";
    const std::regex inclusion(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::map<std::string, Source> sources;
    for (const auto& entree : fs::recursive_directory_iterator(racine)) {
        const auto extension = entree.path().extension();
        if (extension != ".hpp" && extension != ".cpp") {
            continue;
        }
        const fs::path relatif = fs::relative(entree.path(), racine);
        Source source{relatif.string(), Fn_Couche(relatif), {}, {}};
        std::ifstream fichier(entree.path());
        std::string ligne;
        std::smatch trouve;
        while (std::getline(fichier, ligne)) {
            if (std::regex_search(ligne, trouve, inclusion)) {
                (trouve[1] == "\"" ? source.inclusLocaux : source.inclusSysteme)
                    .push_back(trouve[2]);
            }
        }
        sources[entree.path().filename().string()] = source;
    }
    return sources;
}

// What each layer may include of the program's own headers.
bool Fn_Permis(Couche de, Couche vers) {
    switch (de) {
    case Couche::Donnees:
        return vers == Couche::Donnees;
    case Couche::Coeur:
        return vers == Couche::Donnees || vers == Couche::Coeur;
    case Couche::Plateforme:
        return vers == Couche::Donnees || vers == Couche::Plateforme;
    case Couche::Fenetres:
        return vers != Couche::Composition;
    case Couche::Composition:
        return true;
    }
    return false;
}

bool Fn_EnTeteQt(const std::string& inclus) {
    return inclus.rfind("Q", 0) == 0 || inclus.rfind("qt", 0) == 0;
}

class Couches : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sources = new std::map<std::string, Source>(Fn_Sources()); }
    static void TearDownTestSuite() { delete s_sources; }
    static const std::map<std::string, Source>& Sources() { return *s_sources; }

private:
    static inline std::map<std::string, Source>* s_sources = nullptr;
};

TEST_F(Couches, ChaqueInclusionDescend) {
    ASSERT_GT(Sources().size(), 20u);
    for (const auto& [nom, source] : Sources()) {
        for (const auto& inclus : source.inclusLocaux) {
            const auto cible = Sources().find(inclus);
            ASSERT_NE(cible, Sources().end()) << source.chemin << " includes " << inclus;
            EXPECT_TRUE(Fn_Permis(source.couche, cible->second.couche))
                << source.chemin << " includes " << cible->second.chemin;
        }
    }
}

TEST_F(Couches, LeCoeurSansQt) {
    for (const auto& [nom, source] : Sources()) {
        if (source.couche != Couche::Donnees && source.couche != Couche::Coeur) {
            continue;
        }
        for (const auto& inclus : source.inclusSysteme) {
            EXPECT_FALSE(Fn_EnTeteQt(inclus)) << source.chemin << " includes <" << inclus << ">";
        }
    }
}

// A module is a header with its source file: "fichier_code" for both .hpp and .cpp.
std::map<std::string, std::set<std::string>>
Fn_Modules(const std::map<std::string, Source>& sources) {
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
    return modules;
}

TEST_F(Couches, AucunCercleEntreModules) {
    const auto modules = Fn_Modules(Sources());
    // Depth-first: a module met again on its own path closes a circle.
    enum class Etat { Neuf, EnCours, Fini };
    std::map<std::string, Etat> etats;
    std::vector<std::string> chemin;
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
                ADD_FAILURE() << "circle: " << cercle << autre;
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
}

} // namespace
