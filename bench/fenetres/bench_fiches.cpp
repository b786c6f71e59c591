// The roster and the results window at every class size, on the offscreen platform:
// each window built (every record of the reports folder read and unscrambled, the
// list filled or the ranking made) and shown until its first paint is done, with
// 1, 200, 2,000 and 20,000 records on the local disk.
// Goals: the roster with 2,000 records within 1.2 x its time with one record, the
// results within 1.5 x.
#include "chemins.hpp"
#include "choix_eleve.hpp"
#include "doubles_fenetres.hpp"
#include "dossier_classe_fil.hpp"
#include "fiches_de_banc.hpp"
#include "final.hpp"
#include "liste_fiches.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

MessagesEnregistres g_messages;
FenetresEnregistrees g_fenetres;
QTemporaryDir* g_racine = nullptr;

// The folders of a class of `nombre` players, made at the first call for that size.
const Chemins& Fn_Classe(int nombre) {
    static std::map<int, Chemins> classes;
    const auto trouvee = classes.find(nombre);
    if (trouvee != classes.end()) {
        return trouvee->second;
    }
    Chemins chemins = Fn_Chemins(g_racine->filePath(QString::number(nombre)).toStdString() + "/");
    chemins.ressources = std::string(ZAPELO_RESSOURCES_DIR) + "/";
    EcritFichesDeBanc(chemins.bilans, nombre);
    return classes.emplace(nombre, chemins).first->second;
}

// Each round builds the window with `ouvre`, shows it and lets its first paint happen.
template <typename Ouverture> void Montre(benchmark::State& etat, const Ouverture& ouvre) {
    for (auto _ : etat) {
        const auto fenetre = ouvre();
        fenetre->show();
        QCoreApplication::processEvents();
        benchmark::ClobberMemory();
    }
    if (!g_messages.montres.empty()) {
        etat.SkipWithError("a message box was shown");
    }
}

void TaillesDeClasse(benchmark::internal::Benchmark* banc) {
    banc->ArgName("fiches")->Arg(1)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

void BM_ListeJoueurs(benchmark::State& etat) {
    const Chemins& chemins = Fn_Classe(static_cast<int>(etat.range(0)));
    DossierClasseFil dossier(Fn_LecteursEnFond());
    // The reading starts with the window, as when a pupil comes back to the roster.
    Montre(etat, [&] {
        return std::make_unique<ChoixEleve>(g_messages, g_fenetres, dossier, chemins,
                                            dossier.lis(chemins.bilans));
    });
}
BENCHMARK(BM_ListeJoueurs)->Apply(TaillesDeClasse);

void BM_Resultats(benchmark::State& etat) {
    const Chemins& chemins = Fn_Classe(static_cast<int>(etat.range(0)));
    DossierClasseFil dossier(Fn_LecteursEnFond());
    Montre(etat, [&] { return std::make_unique<Final>(chemins, dossier); });
}
BENCHMARK(BM_Resultats)->Apply(TaillesDeClasse);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir racine;
    g_racine = &racine;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
