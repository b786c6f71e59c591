// The board window on the offscreen platform, as the pupil meets it: opening the
// board, a level's full start for each cast size (record read, catalogue read and
// unscrambled, script taken out, scenes, cast and sheet drawn and painted), placing
// one character with the mouse, and one check with the sound's waits left out.
// Goal: a level starts in under 15 ms.
#include "catalogue.hpp"
#include "chemins.hpp"
#include "dossier_classe_de_test.hpp"
#include "fenetres.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "horloge_de_test.hpp"
#include "logique.hpp"
#include "messages.hpp"
#include "pilote_plateau.hpp"
#include "regles_plateau.hpp"
#include "son_muet.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

namespace {

// Any message box would stop a benchmark: count them, and fail the run on one.
class MessagesComptes : public Messages {
public:
    void affiche(QWidget*, const QString&, const QString&, IconeMessage) override { ++nombre; }
    bool demande(QWidget*, const QString&, const QString&) override {
        ++nombre;
        return false;
    }
    int nombre = 0;
};

// The results window never opens in these rounds.
class SansFenetres : public Fenetres {
public:
    void ouvrePlateau(QWidget*, const std::string&) override {}
    void ouvreResultats(QWidget*) override {}
};

MessagesComptes g_messages;
SansFenetres g_fenetres;
// No waits at all: the check's own work is what is measured.
LecteurSonMuet g_son(0.0);
HorlogeDeTest g_horloge;
// Saves and journal lines written at once, as a local disk takes them.
DossierClasseDeTest g_dossier;
Chemins g_chemins;
const std::string kFicheBanc = "banc.txt";

void EcritFicheBanc(int niveau) {
    EcritFichierCode(Fn_CheminFichier(g_chemins.bilans, kFicheBanc),
                     Fn_TexteSauvegarde("Banc", niveau, 0));
}

std::unique_ptr<Logique> Fn_NouveauPlateau() {
    return std::make_unique<Logique>(g_son, g_messages, g_fenetres, g_horloge, g_dossier, g_chemins,
                                     kFicheBanc);
}

struct NiveauBanc {
    int numero = 0;
    std::string solution;
};

// The first level of each cast size in the delivered catalogue, with its solution.
const std::map<int, NiveauBanc>& Fn_NiveauxParTaille() {
    static const std::map<int, NiveauBanc> niveaux = [] {
        std::map<int, NiveauBanc> premiers;
        for (int n = 1; n <= kNombreNiveaux; ++n) {
            const std::string solution = Fn_SolutionDuNiveau(g_chemins.ressources, n);
            const int taille = static_cast<int>(solution.size());
            if (premiers.count(taille) == 0) {
                premiers[taille] = {n, solution};
            }
        }
        return premiers;
    }();
    return niveaux;
}

bool Fn_ArreteSiFaux(benchmark::State& etat, bool vrai, const char* pourquoi) {
    if (!vrai) {
        etat.SkipWithError(pourquoi);
    }
    return !vrai;
}

// Opening the board: the window built, the level of the record started, shown and painted.
void BM_OuvrePlateau(benchmark::State& etat) {
    EcritFicheBanc(Fn_NiveauxParTaille().at(12).numero);
    for (auto _ : etat) {
        const auto plateau = Fn_NouveauPlateau();
        plateau->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(plateau->partie().modele().nombreBoites());
    }
}
BENCHMARK(BM_OuvrePlateau)->Unit(benchmark::kMillisecond);

// The board open and shown on the record's level; nothing when it never showed.
std::unique_ptr<Logique> Fn_PlateauOuvert(benchmark::State& etat, int niveau) {
    EcritFicheBanc(niveau);
    auto plateau = Fn_NouveauPlateau();
    plateau->show();
    if (!QTest::qWaitForWindowExposed(plateau.get())) {
        etat.SkipWithError("the board was never shown");
        return nullptr;
    }
    return plateau;
}

// A level's start as Suite makes it, up to the scenes, the cast and the sheet painted.
void BM_DebutNiveau(benchmark::State& etat) {
    const int taille = static_cast<int>(etat.range(0));
    const NiveauBanc& niveau = Fn_NiveauxParTaille().at(taille);
    const auto ouvert = Fn_PlateauOuvert(etat, niveau.numero);
    if (!ouvert) {
        return;
    }
    Logique& plateau = *ouvert;
    auto* suite = Fn_Enfant<QPushButton>(&plateau, QStringLiteral("Btn_Commencer"));
    for (auto _ : etat) {
        suite->click();
        QCoreApplication::processEvents();
    }
    if (Fn_ArreteSiFaux(etat, plateau.partie().modele().nombreBoites() == taille, "wrong cast") ||
        Fn_ArreteSiFaux(etat, g_messages.nombre == 0, "a message box was shown")) {
        return;
    }
    etat.counters["niveau"] = niveau.numero;
}
BENCHMARK(BM_DebutNiveau)
    ->ArgName("personnages")
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(8)
    ->Arg(9)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond);

// One character picked, pointed over a scene and put down there (12 on the board).
void BM_PoseUnPersonnage(benchmark::State& etat) {
    const NiveauBanc& niveau = Fn_NiveauxParTaille().at(12);
    const auto ouvert = Fn_PlateauOuvert(etat, niveau.numero);
    if (!ouvert) {
        return;
    }
    Logique& plateau = *ouvert;
    PilotePlateau pupitre(plateau);
    const int s = Fn_ScenesUtiles(12).back();
    const char lettre = niveau.solution.back();
    for (auto _ : etat) {
        pupitre.pose(lettre, s);
        QCoreApplication::processEvents();
        etat.PauseTiming();
        const bool pose = plateau.partie().modele().etatScene(s) >= 0;
        pupitre.clique(s); // taken back for the next round
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        if (Fn_ArreteSiFaux(etat, pose, "the character was not placed")) {
            break;
        }
    }
}
BENCHMARK(BM_PoseUnPersonnage)->Unit(benchmark::kMillisecond);

// One check of a full board of 12, passed: every line judged and marked, the record
// saved (written to disk and synced), the score shown; the sounds' waits are zero.
void BM_Verification(benchmark::State& etat) {
    const NiveauBanc& niveau = Fn_NiveauxParTaille().at(12);
    const auto ouvert = Fn_PlateauOuvert(etat, niveau.numero);
    if (!ouvert) {
        return;
    }
    Logique& plateau = *ouvert;
    PilotePlateau pupitre(plateau);
    auto* suite = Fn_Enfant<QPushButton>(&plateau, QStringLiteral("Btn_Commencer"));
    auto* verifier = Fn_Enfant<QPushButton>(&plateau, QStringLiteral("Btn_Vérifier"));
    for (auto _ : etat) {
        etat.PauseTiming();
        EcritFicheBanc(niveau.numero);
        suite->click();
        pupitre.poseTout(niveau.solution);
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        QTest::mouseClick(verifier, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (Fn_ArreteSiFaux(etat,
                            plateau.partie().progression().courant == Niveau(niveau.numero + 1),
                            "the check did not pass")) {
            break;
        }
    }
}
BENCHMARK(BM_Verification)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    g_chemins = Fn_Chemins(dossier.path().toStdString());
    g_chemins.ressources = std::string(ZAPELO_RESSOURCES_DIR) + "/";
    std::filesystem::create_directories(g_chemins.bilans);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_messages.nombre == 0 ? 0 : 1;
}
