// Composition root: makes the platform objects and opens the roster.
#include "chemins.hpp"
#include "choix_eleve.hpp"
#include "copie_unique.hpp"
#include "fenetres_jeu.hpp"
#include "messages.hpp"
#include "son_alsa.hpp"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    MessagesQt messages;

    CopieUnique copie;
    if (!copie.prend()) {
        messages.affiche(nullptr, QString(),
                         QStringLiteral("Zapelo est déjà ouvert sur ce poste dans la Barre des "
                                        "Tâches.\nSi vous utilisez deux sessions en même temps les "
                                        "bilans risquent de se mélanger !\nCette session va se "
                                        "terminer."),
                         IconeMessage::Critique);
        return 0;
    }

    FixeChemins(QCoreApplication::applicationDirPath().toStdString());
    // Silent, with the same pace, on a computer without sound.
    LecteurSonAlsa son;
    FenetresJeu fenetres(son, messages);
    ChoixEleve roster(messages, fenetres);
    roster.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, roster.size(),
                                           roster.screen()->availableGeometry()));
    roster.show();
    return application.exec();
}
