// The solver on the delivered catalogue: solving the 88 levels, and the whole
// check a catalogue goes through before delivery (one solution per level, every
// line needed). Goal: well under a second; 200 ms for the whole check.
#include "catalogue.hpp"
#include "controle_niveaux.hpp"
#include "fichier_code.hpp"
#include "solveur.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

const std::string& Fn_Catalogue() {
    static const std::string catalogue = Fn_LitFichierCode(
        std::string(ZAPELO_RESSOURCES_DIR "/") + kFichierCatalogue, kGenreCatalogue);
    if (catalogue.empty()) {
        throw std::runtime_error("no Fiches.txt in " ZAPELO_RESSOURCES_DIR);
    }
    return catalogue;
}

const std::vector<Probleme>& Fn_Problemes() {
    static const std::vector<Probleme> problemes = [] {
        std::vector<Probleme> liste;
        for (int n = 1; n <= kNombreNiveaux; ++n) {
            liste.push_back(
                Fn_ProblemeDuScript(Fn_ScriptNiveau(Fn_ExtraitScript(Fn_Catalogue(), n))));
        }
        return liste;
    }();
    return problemes;
}

// Every solution of every level counted, without a limit.
void BM_ResoutLes88Niveaux(benchmark::State& etat) {
    const auto& problemes = Fn_Problemes();
    std::uint64_t solutions = 0;
    std::uint64_t noeuds = 0;
    for (auto _ : etat) {
        solutions = 0;
        noeuds = 0;
        for (const auto& probleme : problemes) {
            const auto resolution = Fn_Resous(probleme, 0, 1);
            solutions += resolution.nombre;
            noeuds += resolution.noeuds;
        }
        benchmark::DoNotOptimize(solutions);
    }
    etat.counters["solutions"] = static_cast<double>(solutions);
    etat.counters["noeuds"] = static_cast<double>(noeuds);
}
BENCHMARK(BM_ResoutLes88Niveaux)->Unit(benchmark::kMillisecond);

// The delivery check: form, extraction, one solution and every line needed, 88 levels.
void BM_ValideLeCatalogue(benchmark::State& etat) {
    const auto& catalogue = Fn_Catalogue();
    std::size_t defauts = 0;
    for (auto _ : etat) {
        defauts = Fn_DefautsCatalogue(catalogue).size();
        benchmark::DoNotOptimize(defauts);
    }
    etat.counters["defauts"] = static_cast<double>(defauts);
}
BENCHMARK(BM_ValideLeCatalogue)->Unit(benchmark::kMillisecond);

// A full board with no line: the 13,824 legal placements of a cast of twelve.
void BM_PlacementsDeDouze(benchmark::State& etat) {
    const Probleme vide{"@ABCEFGHIJKL", {}};
    for (auto _ : etat) {
        benchmark::DoNotOptimize(Fn_NombreSolutions(vide));
    }
}
BENCHMARK(BM_PlacementsDeDouze)->Unit(benchmark::kMicrosecond);

} // namespace
