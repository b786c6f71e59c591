// The board window: the coded sheet, the twelve scenes, the characters to place,
// the score and the buttons. It shows the board's model and forwards the pupil's
// clicks to it; the rules live in the core.
#pragma once

#include "modele_plateau.hpp"
#include "progression.hpp"
#include "roulement_score.hpp"

#include <QDialog>
#include <QTimer>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class Cadre;
class LecteurSon;
class Messages;
class VueCarte;
class VuePersonnage;
class VueScene;

class Logique : public QDialog {
    Q_OBJECT
public:
    // Loads the board and starts the level of the player's record (FichierJoueur).
    Logique(LecteurSon& son, Messages& messages, QWidget* parent = nullptr);
    ~Logique() override;

    const ModelePlateau& modele() const { return m_modele; }
    const Progression& progression() const { return m_progression; }
    int nbErreurs() const { return m_nbErreurs; }

protected:
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // ---- load and level start
    void construit();
    void Place_Fond();
    void Place_Validation();
    void commenceNiveau();
    void Jauger();
    void charge_fond();
    void Charge_Personnages();
    void peintPersonnage(int k);
    void ConstruisFiche();
    void afficheAide();

    // ---- placing
    void choisit(int k);
    void survoleScene(int s);
    void presseScene(int s);
    void place(int s);
    void reprend(int s);
    void clignote();

    // ---- check and score
    void verifie();
    void AnnoteCarte(const std::string& chaine);
    void Affiche_Score(bool etat);
    void colorieScore(const QColor& couleur);
    void montreCases();
    void roule();
    void SauveCourant();
    void finDePartie();

    // ---- listening
    std::string valeurSousPointeur(int y) const;
    void ecouteLigne(int y);
    void nommeLigne(int y);

    // ---- showing the model
    void montreBoites();
    void montrePointeurs();
    void montreMarques();
    void attendsDessin();
    QImage Fn_ImageScene(int s) const;
    std::string Fn_Ressource(const std::string& nom) const;

    LecteurSon& m_son;
    Messages& m_messages;
    ModelePlateau m_modele;
    Progression m_progression;
    int m_nbErreurs = 0;
    std::string m_scriptFiche;
    std::string m_etiquettes;
    CasesScore m_cases{'0', '0', '0', '0', '0', '0'};

    std::array<VueScene*, 12> m_fonds{};
    std::vector<VuePersonnage*> m_personnages;
    VueCarte* m_carte = nullptr;
    QLabel* m_etiqAide = nullptr;
    std::array<QLabel*, 11> m_imagesValide{};
    std::array<Marque, 11> m_marquesMontrees{};
    Cadre* m_cadreSelection = nullptr;
    std::array<QLabel*, 6> m_etiqScore{};
    QFrame* m_limite = nullptr;
    QFrame* m_jauge = nullptr;
    QPushButton* m_btnCommencer = nullptr;
    QPushButton* m_btnVerifier = nullptr;
    QPushButton* m_btnQuitter = nullptr;
    QTimer m_minuterieScore;
    QTimer m_timerClignote;
};
