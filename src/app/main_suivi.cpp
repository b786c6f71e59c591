// zapelo-suivi, the teacher's picture of the class: the window on the game's own
// reports folder (found as the game finds it, through the installation's settings) or on the
// folder given. It reads and never writes, so it is safe to open while pupils play.
#include "chemins.hpp"
#include "dossier_programme.hpp"
#include "horloge_systeme.hpp"
#include "ressources_qt.hpp"
#include "suivi.hpp"
#include "traductions.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kAide =
    "usage : zapelo-suivi [DOSSIER]\n"
    "\n"
    "Ouvre la fenêtre « Zapelo — suivi de la classe » : un élève par ligne, son\n"
    "niveau, son score, son dernier jour de jeu, le temps, les vérifications\n"
    "fausses et les indices sur le niveau en cours, les niveaux réussis en sept\n"
    "jours, les élèves bloqués, en pause ou inactifs ; un clic montre le parcours\n"
    "d'un élève ; la fenêtre s'enregistre en PDF ou en PNG. Sans DOSSIER, lit le\n"
    "dossier des fiches du jeu : celui que nomme la ligne « bilans=DOSSIER » du\n"
    "fichier zapelo.conf à côté du programme, sinon bilans/ à côté du programme.\n"
    "Ne change rien.\n"
    "\n"
    "Codes de sortie : 0 réussi, 2 erreur d'usage, 3 dossier absent.\n";

} // namespace

int main(int argc, char* argv[]) {
    const Chemins chemins = Fn_CheminsInstallation(Fn_DossierProgramme(argv[0]));
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kAide, stdout);
        return 0;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with('-'))) {
        std::fprintf(stderr, "zapelo-suivi : usage incorrect\n\n%s", kAide);
        return 2;
    }
    std::string bilans = chemins.bilans;
    if (!args.empty()) {
        const QFileInfo dossier(QString::fromLocal8Bit(args[0].c_str()));
        if (!dossier.isDir()) {
            std::fprintf(stderr, "zapelo-suivi : %s : dossier absent\n", args[0].c_str());
            return 3;
        }
        // The game's paths are UTF-8 on every system, not the ANSI code page of Windows.
        bilans = QDir::toNativeSeparators(dossier.absoluteFilePath() + '/').toUtf8().toStdString();
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // Wayland desktops match the window to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.zapelo.Suivi"));
    const auto traductions = Fn_TraductionsQt();
    if (args.empty() && !chemins.reglagesIgnores.empty()) {
        std::fprintf(stderr, "zapelo-suivi : %s\n", chemins.reglagesIgnores.c_str());
        QMessageBox::warning(nullptr, QStringLiteral("Zapelo — suivi de la classe"),
                             QString::fromStdString(chemins.reglagesIgnores));
    }
    const HorlogeSysteme horloge;
    Suivi fenetre(horloge, bilans, chemins.ressources);
    fenetre.setWindowIcon(
        Fn_IconeFenetre(chemins.ressources, "zapelo-suivi.ico", fenetre.devicePixelRatioF()));
    fenetre.show();
    return QApplication::exec();
}
