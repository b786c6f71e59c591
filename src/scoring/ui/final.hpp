// The results window: the champion in large type and the other players, best first.
#pragma once

#include "chemins.hpp"
#include "palmares.hpp"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Final : public QDialog {
    Q_OBJECT
public:
    // Reads every record of the reports folder afresh through the class folder's door
    // `dossier`: what has not come after a first look comes into the window when it
    // does.
    Final(const Chemins& chemins, DossierClasse& dossier, QWidget* parent = nullptr);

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
