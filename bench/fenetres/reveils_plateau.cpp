// Wake-ups of a board that waits for the pupil, on the offscreen platform: the board
// of level 1 solved and checked, the score left to roll to its end, then a quiet
// spell during which nothing is touched. Counted over that spell: the timer events
// the program receives (an event filter on the application) and the times its
// threads were woken (voluntary context switches of every thread, from /proc).
// The same is then counted on the next level with a character picked, whose box
// blinks: the blink timer must still run there.
// Goal: 0 wake-ups a second after a check.
//   reveils_plateau [SECONDES]   (10 by default)
#include "chemins.hpp"
#include "dossier_classe_de_test.hpp"
#include "doubles_fenetres.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "horloge_de_test.hpp"
#include "logique.hpp"
#include "pilote_plateau.hpp"
#include "son_muet.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class CompteurMinuteries : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evenement) override {
        nombre += evenement->type() == QEvent::Timer ? 1 : 0;
        return false;
    }
    long nombre = 0;
};

// The voluntary context switches of every thread of the program: each is one wake-up.
long Fn_Reveils() {
    long total = 0;
    for (const auto& fil : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream statut(fil.path() / "status");
        std::string ligne;
        while (std::getline(statut, ligne)) {
            if (ligne.rfind("voluntary_ctxt_switches:", 0) == 0) {
                total += std::stol(ligne.substr(ligne.find(':') + 1));
            }
        }
    }
    return total;
}

// Lets the program wait `secondes` in its event loop, as it waits for the pupil, and
// prints what woke it. The one timer that ends the wait is not counted.
void CompteReveils(const char* quoi, int secondes, CompteurMinuteries& minuteries) {
    QEventLoop boucle;
    QTimer::singleShot(secondes * 1000, &boucle, &QEventLoop::quit);
    minuteries.nombre = 0;
    const long avant = Fn_Reveils();
    boucle.exec();
    const long reveils = Fn_Reveils() - avant - 1;
    std::printf("%-40s timer events %6.2f/s  wake-ups %6.2f/s\n", quoi,
                double(minuteries.nombre - 1) / secondes, double(reveils) / secondes);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int secondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir dossier;
    Chemins chemins = Fn_Chemins(dossier.path().toStdString() + "/");
    chemins.ressources = std::string(ZAPELO_RESSOURCES_DIR) + "/";
    std::filesystem::create_directories(chemins.bilans);
    const std::string fiche = "reveils.txt";
    EcritFichierCode(Fn_CheminFichier(chemins.bilans, fiche), Fn_TexteSauvegarde("Banc", 1, 0));

    MessagesEnregistres messages;
    FenetresEnregistrees fenetres;
    LecteurSonMuet son(0.0);
    HorlogeDeTest horloge;
    DossierClasseDeTest classe;
    Logique plateau(son, messages, fenetres, horloge, classe, chemins, fiche);
    plateau.show();
    if (!QTest::qWaitForWindowExposed(&plateau)) {
        std::fprintf(stderr, "reveils_plateau: the board was never shown\n");
        return 1;
    }
    PilotePlateau pupitre(plateau);
    pupitre.poseTout(Fn_SolutionDuNiveau(chemins.ressources, 1));
    pupitre.verifie();
    if (plateau.partie().progression().courant != Niveau(2)) {
        std::fprintf(stderr, "reveils_plateau: the check did not pass\n");
        return 1;
    }
    CompteurMinuteries minuteries;
    application.installEventFilter(&minuteries);
    QTest::qWait(3000); // the score rolls to its end
    QCoreApplication::processEvents();
    CompteReveils("after a passed check, score rolled", secondes, minuteries);

    QTest::mouseClick(pupitre.bouton("Btn_Commencer"), Qt::LeftButton);
    pupitre.choisis(Fn_SolutionDuNiveau(chemins.ressources, 2).front());
    CompteReveils("level 2, a character picked (blinks)", secondes, minuteries);
    return messages.montres.empty() ? 0 : 1;
}
