// The results window: the champion in large type and the other players, best first.
#pragma once

#include "chemins.hpp"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Final : public QDialog {
    Q_OBJECT
public:
    explicit Final(const Chemins& chemins, QWidget* parent = nullptr);

    // Reads every record of the reports folder afresh.
    void ChargeScores();

private:
    const Chemins m_chemins;
    QLabel* m_fond = nullptr;
    QLabel* m_etiqChampion = nullptr;
    QPlainTextEdit* m_saisieScores = nullptr;
    QPushButton* m_btnQuitter = nullptr;
    QLabel* m_etiq = nullptr;
};
