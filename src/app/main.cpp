// Composition root: the application in French, the real message boxes and the
// lock of the user's running copy; the start itself is Fn_Demarre.
#include "copie_unique.hpp"
#include "demarrage.hpp"
#include "messages.hpp"
#include "traductions.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // Wayland desktops match the window to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.zapelo.Zapelo"));
    const auto traductions = Fn_TraductionsQt();
    MessagesQt messages;
    return Fn_Demarre(messages, CopieUnique::cheminVerrouParDefaut(),
                      QCoreApplication::applicationDirPath().toStdString());
}
