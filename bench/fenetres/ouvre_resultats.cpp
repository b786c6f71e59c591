// The results window as a pupil opens it: in a process started as the game is, with
// the roster on screen, the time from the results button to the results window's
// first paint done. Once per process: the first opening is the one that decodes the
// picture and loads the window's fonts, as every opening in a game is.
//   ouvre_resultats DOSSIER_PROGRAMME     prints "ms=..." (the reports folder beside
//                                         the program's resources, filled beforehand)
#include "chemins.hpp"
#include "choix_eleve.hpp"
#include "doubles_fenetres.hpp"
#include "dossier_classe_fil.hpp"
#include "final.hpp"
#include "liste_fiches.hpp"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Shows the window and returns once the first paint of it or of a control on it has
// been handled.
class AttentePeinture : public QObject {
public:
    explicit AttentePeinture(QWidget& fenetre) : m_fenetre(fenetre) {
        qApp->installEventFilter(this);
        fenetre.show();
        while (!m_peinte) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == &m_fenetre) {
            m_peinte = true;
        }
        return false;
    }

private:
    QWidget& m_fenetre;
    bool m_peinte = false;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: ouvre_resultats DOSSIER_PROGRAMME\n", stderr);
        return 2;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    const Chemins chemins = Fn_Chemins(argv[1]);
    MessagesEnregistres messages;
    FenetresEnregistrees fenetres;
    DossierClasseFil dossier(Fn_LecteursEnFond());
    ChoixEleve roster(messages, fenetres, dossier, chemins, dossier.lis(chemins.bilans));
    AttentePeinture{roster};

    QElapsedTimer chrono;
    chrono.start();
    Final resultats(chemins, dossier, &roster);
    AttentePeinture{resultats};
    std::printf("ms=%.2f\n", static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    return 0;
}
