// The game's own windows, opened from the roster and from the board.
#pragma once

#include "chemins.hpp"
#include "dossier_classe.hpp"
#include "fenetres.hpp"
#include "style_texte.hpp"

#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

class Horloge;
class LecteurSon;
class Messages;

class FenetresJeu : public Fenetres {
public:
    // `ecran`: the free area of the screen the windows are fitted into; empty for none.
    // `balayage`: the pace of the scan for a pupil who plays with one switch;
    // zero for none. `style`: how the texts a pupil reads are shown.
    FenetresJeu(LecteurSon& son, Messages& messages, const Horloge& horloge, DossierClasse& dossier,
                const Chemins& chemins, QSize ecran = {}, std::chrono::milliseconds balayage = {},
                StyleTexte style = {});

    void ouvrePlateau(QWidget* parent, const std::string& fichier) override;
    void ouvreResultats(QWidget* parent) override;

    // How often the saves a closed board left on their way are looked at.
    static constexpr std::chrono::milliseconds kPasEnvoisLaisses{250};

private:
    // Tells over the window that opened the board each save it left that has failed
    // since: the child who closed the board quickly learns it all the same.
    void releveEnvoisLaisses();

    LecteurSon& m_son;
    Messages& m_messages;
    const Horloge& m_horloge;
    DossierClasse& m_dossier;
    const Chemins& m_chemins;
    const QSize m_ecran;
    const std::chrono::milliseconds m_balayage;
    const StyleTexte m_style;
    // The saves of closed boards still to follow, with their record's path, and the
    // window that opened the last board.
    std::vector<std::pair<Envoi, std::string>> m_envoisLaisses;
    QPointer<QWidget> m_temoin;
    QTimer m_suiviEnvois;
};
