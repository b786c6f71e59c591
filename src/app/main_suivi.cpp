// zapelo-suivi, the teacher's picture of the class: the window on the game's own
// reports folder (found as the game finds it, through the installation's settings), on a
// class's of the installation or on the folder given. Its reading never writes, so it
// is safe to open while pupils play; the teacher's actions on the class write only
// when asked for.
#include "chemins.hpp"
#include "dialogues_gestion.hpp"
#include "dossier_classe_fil.hpp"
#include "dossier_demande.hpp"
#include "dossier_programme.hpp"
#include "horloge_systeme.hpp"
#include "liste_fiches.hpp"
#include "ressources_qt.hpp"
#include "suivi.hpp"
#include "traductions.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kAide =
    "usage : zapelo-suivi [DOSSIER | --classe NOM]\n"
    "\n"
    "Ouvre la fenêtre « Zapelo — suivi de la classe » : un élève par ligne, son\n"
    "niveau, son score, son dernier jour de jeu, le temps, les vérifications\n"
    "fausses et les indices sur le niveau en cours, les niveaux réussis en sept\n"
    "jours, les élèves bloqués, en pause ou inactifs ; un clic montre le parcours\n"
    "d'un élève ; la fenêtre s'enregistre en PDF ou en PNG. Avec --classe NOM, lit\n"
    "le dossier de la classe NOM de l'installation (une ligne « classe.NOM=DOSSIER »\n"
    "du fichier zapelo.conf à côté du programme ; zapelo-classe classes les liste).\n"
    "Sans DOSSIER ni classe, lit le dossier des fiches du jeu : celui de la seule\n"
    "classe que ce fichier déclare, la première de ses classes s'il en déclare\n"
    "plusieurs, sinon celui que nomme sa ligne « bilans=DOSSIER », sinon bilans/ à\n"
    "côté du programme. Avec plusieurs classes, la fenêtre passe de l'une à l'autre.\n"
    "La lecture ne change rien ; le bouton « Gérer la classe » fait ce que fait\n"
    "zapelo-classe : importer une liste, mettre un élève à un niveau, effacer sa\n"
    "fiche, archiver la classe, restaurer un élève, la nouvelle année, les réglages.\n"
    "\n"
    "Codes de sortie : 0 réussi, 2 erreur d'usage ou classe inconnue, 3 dossier absent.\n";

} // namespace

int main(int argc, char* argv[]) {
    const Chemins chemins = Fn_CheminsInstallation(Fn_DossierProgramme(argv[0]));
    // The arguments in UTF-8, as the class names of the settings: on Windows they come
    // in the ANSI code page.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    }
    // With several classes and none named, the records' folder as before: the window
    // opens from a menu, where no class can be typed.
    const DossierDemande demande = Fn_DossierDemande(args, chemins, false);
    if (demande.issue == DossierDemande::Issue::Aide) {
        std::fputs(kAide, stdout);
        return 0;
    }
    if (demande.issue == DossierDemande::Issue::Usage) {
        std::fprintf(stderr, "zapelo-suivi : usage incorrect\n\n%s", kAide);
        return 2;
    }
    if (demande.issue == DossierDemande::Issue::Refus) {
        std::fprintf(stderr, "zapelo-suivi : %s\n", demande.refus.c_str());
        return 2;
    }
    std::string bilans = demande.dossier;
    if (demande.donne) {
        const QFileInfo dossier(QString::fromStdString(bilans));
        if (!dossier.isDir()) {
            std::fprintf(stderr, "zapelo-suivi : %s : dossier absent\n", argv[1]);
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
    if (!demande.donne && !chemins.reglagesIgnores.empty()) {
        std::fprintf(stderr, "zapelo-suivi : %s\n", chemins.reglagesIgnores.c_str());
        QMessageBox::warning(nullptr, QStringLiteral("Zapelo — suivi de la classe"),
                             QString::fromStdString(chemins.reglagesIgnores));
    }
    // The folder given is a class of its own; else the installation's classes, the one
    // asked for (or the first) shown first.
    std::vector<ClasseInstallee> classes{{std::string(), bilans}};
    std::size_t choisie = 0;
    if (!demande.donne) {
        classes = chemins.classes;
        const auto trouvee =
            std::find_if(classes.begin(), classes.end(),
                         [&bilans](const ClasseInstallee& c) { return c.dossier == bilans; });
        choisie =
            trouvee == classes.end() ? 0 : static_cast<std::size_t>(trouvee - classes.begin());
    }
    const HorlogeSysteme horloge;
    DialoguesGestionQt dialogues;
    // Read only but for the teacher's actions, which write through their own code: the
    // door's writing thread stays idle.
    DossierClasseFil dossier(Fn_LecteursEnFond());
    Suivi fenetre(horloge, dossier, classes, choisie, chemins.ressources, dialogues);
    fenetre.setWindowIcon(
        Fn_IconeFenetre(chemins.ressources, "zapelo-suivi.ico", fenetre.devicePixelRatioF()));
    fenetre.show();
    return QApplication::exec();
}
