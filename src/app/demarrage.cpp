// The game's start.
#include "demarrage.hpp"

#include "choix_classe.hpp"
#include "choix_eleve.hpp"
#include "copie_unique.hpp"
#include "dossier_classe_fil.hpp"
#include "dossier_sans_choix.hpp"
#include "fenetres_jeu.hpp"
#include "horloge_systeme.hpp"
#include "messages.hpp"
#include "reglages_classe.hpp"
#include "son_systeme.hpp"
#include "style_texte_qt.hpp"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace {

QString Fn_MessageDejaOuvert(PorteeVerrou portee) {
    if (portee == PorteeVerrou::Session) {
        return QStringLiteral("Zapelo est déjà ouvert dans cette session : sa fenêtre est "
                              "peut-être cachée derrière une autre.\nSi vous l'ouvrez deux fois, "
                              "les bilans risquent de se mélanger !\nCette copie va se terminer.");
    }
    return QStringLiteral("Zapelo est déjà ouvert sur ce poste : sa fenêtre est peut-être cachée "
                          "derrière une autre.\nSi vous utilisez deux sessions en même temps les "
                          "bilans risquent de se mélanger !\nCette session va se terminer.");
}

} // namespace

int Fn_Demarre(Messages& messages, const QString& cheminVerrou, const Chemins& chemins,
               std::unique_ptr<LectureClasse> fiches, PorteeVerrou portee,
               std::chrono::milliseconds balayage, const Reglages& poste) {
    // Held until the roster closes: two copies saving the same records would mix
    // the pupils' reports up.
    CopieUnique copie(cheminVerrou);
    if (!copie.prend()) {
        messages.affiche(nullptr, QString(), Fn_MessageDejaOuvert(portee), IconeMessage::Critique);
        return 0;
    }

    for (const auto& ignores : {chemins.reglagesIgnores, poste.refus}) {
        if (!ignores.empty()) {
            messages.affiche(nullptr, QStringLiteral("Problème !"), QString::fromStdString(ignores),
                             IconeMessage::Exclamation);
        }
    }

    // Where no sound card answers, the player stays silent with the same pace.
    const auto son = Fn_LecteurSonSysteme();
    // Measured once: every window of the game is fitted into this free area.
    const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
    const HorlogeSysteme horloge;
    // Made after the lock and so ended before it: the saves still on their way land
    // while this copy still holds the records. The roster, the board and the results
    // all reach the folder through it.
    DossierClasseFil dossier(Fn_LecteursEnFond());
    // The game's folders with the records' folder of the class that plays.
    Chemins classe = chemins;
    classe.bilans = Fn_DossierSansChoix(chemins);
    QString nomClasse;
    if (chemins.classes.size() > 1) {
        std::vector<std::string> noms;
        for (const auto& installee : chemins.classes) {
            noms.push_back(installee.nom);
        }
        // No class is chosen yet: the computer's style alone.
        ChoixClasse choix(noms, ecran, nullptr, Fn_StyleTexte({}, poste), balayage);
        const int choisie = choix.exec();
        if (choisie == 0) {
            return 0;
        }
        classe.bilans = chemins.classes[choisie - 1].dossier;
        nomClasse = QString::fromStdString(chemins.classes[choisie - 1].nom);
        fiches = dossier.lis(classe.bilans);
    }
    // How the pupils of this class, or the one of this computer, read best.
    const StyleTexte style = Fn_StyleTexte(Fn_ReglagesClasse(classe.bilans), poste);
    QToolTip::setFont(Fn_PoliceLue(QToolTip::font(), style));
    FenetresJeu fenetres(*son, messages, horloge, dossier, classe, ecran, balayage, style);
    ChoixEleve roster(messages, fenetres, dossier, classe, std::move(fiches), ecran, nullptr, style,
                      balayage);
    // Where the pupil chose a class, the task bar says which: on a computer shared by
    // two classes, the teacher sees that the right one is open.
    if (!nomClasse.isEmpty()) {
        roster.setWindowTitle(QStringLiteral("%1 — %2").arg(roster.windowTitle(), nomClasse));
    }
    roster.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, roster.size(),
                                           roster.screen()->availableGeometry()));
    roster.show();
    return QApplication::exec();
}
