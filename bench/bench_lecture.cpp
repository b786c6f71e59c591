// The reports folder of 2,000 players on a school's network share, where every file
// costs a round trip: a wait of 2 ms before each read stands in for it. The roster's
// entries (read in the background, as the roster reads them) and the ranking of the
// results from that folder, the files read several at a time as the game reads them,
// and one after the other as a plain loop would.
// Goal: the roster listed in under 0.5 s.
#include "classe.hpp"
#include "fiches_de_banc.hpp"
#include "liste_fiches.hpp"
#include "palmares.hpp"

#include "fichier_code.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

constexpr int kFiches = 2000;
constexpr auto kAllerRetour = std::chrono::milliseconds(2);

// The folder of the class, made once and removed when the program ends.
class DossierDeBanc {
public:
    DossierDeBanc()
        : m_chemin(std::filesystem::temp_directory_path() /
                   ("zapelo-banc-partage-" + std::to_string(::getpid()))) {
        EcritFichesDeBanc(chemin(), kFiches);
    }
    ~DossierDeBanc() {
        std::error_code ignore;
        std::filesystem::remove_all(m_chemin, ignore);
    }
    std::string chemin() const { return m_chemin.string() + "/"; }

private:
    std::filesystem::path m_chemin;
};

const std::string& Fn_Dossier() {
    static const DossierDeBanc dossier;
    static const std::string chemin = dossier.chemin();
    return chemin;
}

Lecture Fn_LitSurPartage(const std::string& chemin) {
    std::this_thread::sleep_for(kAllerRetour);
    return Fn_LectureFichierCode(chemin);
}

// The roster's entries, as the roster has them: read in the background, all waited for.
std::vector<EntreeClasse> Fn_EntreesDuRoster(const LectureFiche& lecture) {
    const Classe classe(Fn_Dossier(), lecture);
    const auto fiches = classe.lisEnFond();
    fiches->attends(std::chrono::hours(1));
    return classe.entrees(fiches->arrivees());
}

void BM_ListeSurPartage(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(Fn_EntreesDuRoster(Fn_LitSurPartage));
    }
}
BENCHMARK(BM_ListeSurPartage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PalmaresSurPartage(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(Fn_Palmares(Fn_LitFiches(Fn_Dossier(), Fn_LitSurPartage)));
    }
}
BENCHMARK(BM_PalmaresSurPartage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same reads made one after the other: each waits for the one before it.
void BM_ListeSurPartageUneAUne(benchmark::State& etat) {
    std::mutex uneALaFois;
    const auto lit = [&](const std::string& chemin) {
        const std::lock_guard verrou(uneALaFois);
        return Fn_LitSurPartage(chemin);
    };
    for (auto _ : etat) {
        benchmark::DoNotOptimize(Fn_EntreesDuRoster(lit));
    }
}
BENCHMARK(BM_ListeSurPartageUneAUne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
