// The roster window: the players of the reports folder, adding, deleting,
// starting a player, the results, and quitting.
#pragma once

#include "chemins.hpp"
#include "classe.hpp"

#include <QWidget>

#include <future>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Fenetres;
class Messages;

class ChoixEleve : public QWidget {
    Q_OBJECT
public:
    // Makes the reports folder of `chemins` ready, then lists `entrees`, its entries
    // being read (Fn_EntreesEnFond), once the window is built. Drawn smaller where it would not fit
    // `ecran`, the free area of the screen; F11 shows it full screen, as large as the
    // screen holds.
    ChoixEleve(Messages& messages, Fenetres& fenetres, const Chemins& chemins,
               std::future<std::vector<std::string>> entrees, QSize ecran = {},
               QWidget* parent = nullptr);

    // Refills the list from the records; nothing is selected afterwards.
    void Chargejoueurs();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    // How many pixels of the pictures for each of the roster's own, drawn at `echelle`.
    int finesse(double echelle) const;
    void construit();
    void peintCadre();
    // The list from entries already in its order; nothing selected.
    void remplit(const std::vector<std::string>& entrees);
    void ajoute();
    void commence();
    void montreScores();
    void EffaceJoueur();
    bool traiteTouche(int touche);
    bool valide();
    void metAJourBtnScore();
    std::string entreeSelectionnee() const;

    Messages& m_messages;
    Fenetres& m_fenetres;
    const Chemins m_chemins;
    // The roster's rules: the reports folder, its records and the names.
    const Classe m_classe;
    // Every control stands on this surface, in the roster's own pixels.
    QWidget* m_toile;
    QLabel* m_fond = nullptr;
    QLineEdit* m_saisieNom = nullptr;
    QPushButton* m_btnAjouter = nullptr;
    QListWidget* m_listeJoueurs = nullptr;
    QPushButton* m_btnCommencer = nullptr;
    QPushButton* m_btnScore = nullptr;
    QPushButton* m_btnQuitter = nullptr;
    QLabel* m_etiq = nullptr;
};
