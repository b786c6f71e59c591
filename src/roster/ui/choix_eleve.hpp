// The roster window: the players of the reports folder, adding, deleting,
// starting a player, the results, and quitting.
#pragma once

#include "chemins.hpp"
#include "classe.hpp"
#include "style_texte.hpp"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class EntreeJoueur;
class Fenetres;
class Messages;

class ChoixEleve : public QWidget {
    Q_OBJECT
public:
    // Makes the reports folder of `chemins` ready, then lists its records as `fiches`
    // (being read since the start) brings them: those read within kAttenteListe before
    // the window shows, the others as they come. Every later reading goes through
    // `dossier`, the class folder's door. Drawn smaller where it would not fit `ecran`,
    // the free area of the screen; F11 shows it full screen, as large as the screen
    // holds. Its texts are shown in `style`. With a `balayage` pace, the focus steps by
    // itself through the names and the buttons, and Space or Enter acts: a pupil starts
    // with one switch.
    ChoixEleve(Messages& messages, Fenetres& fenetres, DossierClasse& dossier,
               const Chemins& chemins, std::unique_ptr<LectureClasse> fiches, QSize ecran = {},
               QWidget* parent = nullptr, StyleTexte style = {},
               std::chrono::milliseconds balayage = {});

    // Refills the list from the records, as the start does; nothing is selected afterwards.
    void Chargejoueurs();
    // Reads the folder again behind the open list, which then takes the names added
    // from another computer and drops those deleted there, the name chosen and the
    // name being typed left as they are. Nothing while a reading is on its way.
    void relis();

    // How long the list waits for the records before it is shown or refilled: a class
    // read in a moment appears whole, and a share that hangs never holds the window.
    static constexpr std::chrono::milliseconds kAttenteListe{200};
    // How often the open list reads the folder again: a classmate added on the next
    // computer shows before the child has looked for long.
    static constexpr std::chrono::seconds kIntervalleRelecture{10};

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    // How many pixels of the pictures for each of the roster's own, drawn at `echelle`.
    int finesse(double echelle) const;
    void construit();
    void faitPlaceAuxTextes();
    void peintCadre();
    // Empties the list and lists the records of `fiches` as they come.
    void lis(std::unique_ptr<LectureClasse> fiches, bool demarrage);
    // Lists the records read since the last look; once kDelaiLecture has passed, the
    // records still unread as unavailable.
    void suitLecture();
    // Adds the names the reading behind the list brought that it does not hold; once
    // the reading has ended, drops those it did not find.
    void suitRelecture();
    // Entries put in their places; `enOrdre`: already in the list's order, so that an
    // empty list takes them without a comparison each.
    void ajouteEntrees(const std::vector<EntreeClasse>& entrees, bool enOrdre);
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
    const StyleTexte m_style;
    // The roster's rules: the reports folder, its records and the names.
    const Classe m_classe;
    // The records being read for the list, until every one has come.
    std::unique_ptr<LectureClasse> m_lecture;
    std::chrono::steady_clock::time_point m_debutLecture;
    bool m_lectureDuDemarrage = false;
    QTimer m_minuterieLecture;
    // The entries shown unavailable, by file name, until their read comes back.
    std::map<std::string, EntreeJoueur*> m_enAttente;
    // The files of the names added while the records are being read.
    std::set<std::string> m_ajoutes;
    // The reading behind the open list, and the files it has found so far.
    std::unique_ptr<LectureClasse> m_relecture;
    std::set<std::string> m_relus;
    QTimer m_minuterieRelecture;
    QTimer m_suiviRelecture;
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
