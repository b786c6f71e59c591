// Composition root: the application in French, the real message boxes and the
// lock of the user's running copy; the start itself is Fn_Demarre.
#include "chemins.hpp"
#include "clavier.hpp"
#include "copie_unique.hpp"
#include "demarrage.hpp"
#include "dossier_programme.hpp"
#include "dossier_sans_choix.hpp"
#include "fichiers.hpp"
#include "liste_fiches.hpp"
#include "messages.hpp"
#include "polices_livrees.hpp"
#include "polices_qt.hpp"
#include "reglages.hpp"
#include "style_texte.hpp"
#include "traductions.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The installation's settings: where the records live, how the lock counts copies.
    const std::string programme = Fn_DossierProgramme(argv[0]);
    const Reglages reglages = Fn_ReglagesInstallation(programme);
    const Chemins chemins = Fn_CheminsInstallation(programme, reglages);
    // The records are read, and the fonts set up, on threads of their own while Qt
    // connects to the display; with several classes, those of the class chosen are read
    // once it is.
    auto fiches = Fn_LecteursEnFond().classe(Fn_DossierSansChoix(chemins));
    const auto polices = Fn_PolicesEnFond();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // Wayland desktops match the window to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.zapelo.Zapelo"));
    ChargePolicesLivrees(chemins.ressources + "polices" + kSeparateur);
    const auto traductions = Fn_TraductionsQt();
    MessagesQt messages;
    // The text settings of this computer, for the child who plays here; Qt has taken
    // its own arguments out.
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        arguments.push_back(argument.toStdString());
    }
    // The teacher's choice for a terminal server: one copy per graphical session.
    const PorteeVerrou portee = Fn_PorteeVerrou(Fn_Reglage(reglages, "verrou"));
    // For a pupil who plays with one switch: the scan of every window, at the teacher's pace.
    return Fn_Demarre(messages, CopieUnique::cheminVerrouParDefaut(portee), chemins,
                      std::move(fiches), portee,
                      Fn_PasBalayage(Fn_Reglage(reglages, kReglageBalayage)),
                      Fn_ReglagesLigneDeCommande(arguments));
}
