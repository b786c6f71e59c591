// The results window: the champion in large type and the other players, best first.
#pragma once

#include "chemins.hpp"
#include "palmares.hpp"
#include "style_texte.hpp"

#include <QDialog>
#include <QTimer>

#include <chrono>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Final : public QDialog {
    Q_OBJECT
public:
    // Reads every record of the reports folder afresh through the class folder's door
    // `dossier`: what has not come after a first look comes into the window when it
    // does. Its texts are shown in `style`; with a `balayage` pace, the focus goes by
    // itself to the way out, which Space or Enter takes.
    Final(const Chemins& chemins, DossierClasse& dossier, QWidget* parent = nullptr,
          StyleTexte style = {}, std::chrono::milliseconds balayage = {});

private:
    // The champion's line and the others, best first.
    void ChargeScores(const Palmares& palmares);

    const Chemins m_chemins;
    PalmaresEnLecture m_palmares;
    QTimer m_attente;
    QLabel* m_fond = nullptr;
    QLabel* m_etiqChampion = nullptr;
    QPlainTextEdit* m_saisieScores = nullptr;
    QPushButton* m_btnQuitter = nullptr;
    QLabel* m_etiq = nullptr;
};
