// The game's own windows, opened from the roster and from the board.
#pragma once

#include "chemins.hpp"
#include "fenetres.hpp"
#include "style_texte.hpp"

#include <QSize>

#include <chrono>

class DossierClasse;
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
                StyleTexte style = {})
        : m_son(son), m_messages(messages), m_horloge(horloge), m_dossier(dossier),
          m_chemins(chemins), m_ecran(ecran), m_balayage(balayage), m_style(style) {}

    void ouvrePlateau(QWidget* parent, const std::string& fichier) override;
    void ouvreResultats(QWidget* parent) override;

private:
    LecteurSon& m_son;
    Messages& m_messages;
    const Horloge& m_horloge;
    DossierClasse& m_dossier;
    const Chemins& m_chemins;
    const QSize m_ecran;
    const std::chrono::milliseconds m_balayage;
    const StyleTexte m_style;
};
