// The board window: the coded sheet, the twelve scenes, the characters to place,
// the score and the buttons. It draws what the game session holds, plays the
// sounds it names and forwards the pupil's clicks to it; the rules, the score and
// the saving live in the session.
#pragma once

#include "acces_plateau.hpp"
#include "chemins.hpp"
#include "clavier.hpp"
#include "partie.hpp"
#include "roulement_score.hpp"
#include "style_texte.hpp"

#include <QDialog>
#include <QTimer>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class Annonceur;
class Cadre;
class DossierClasse;
class ToileAEchelle;
class Fenetres;
class Horloge;
class LecteurSon;
class Messages;
class SaisieRetenue;
class VueCarte;
class VuePersonnage;
class VueScene;

class Logique : public QDialog, public PlateauLu {
    Q_OBJECT
public:
    // The board's client area; every position inside it is in these pixels.
    static constexpr QSize kTaille{1000, 640};

    // Loads the board and starts the level of the player whose record, in the
    // reports folder, has the Windows-1252 file name `fichier`. The results window
    // opens through `fenetres` once the last level is passed. The board is drawn
    // smaller where it would not fit `ecran`, the free area of the screen; F11
    // shows it full screen, as large as the screen holds, and opened from a window
    // shown full screen it opens full screen. The pupil's journal is dated by `horloge`;
    // the record and the journal go through `dossier`, never waited for. With a
    // `balayage` pace, the keyboard steps by itself through what can be done, at that
    // pace, and Space or Enter acts: a pupil plays with one switch. The texts a
    // pupil reads are shown in `style`.
    Logique(LecteurSon& son, Messages& messages, Fenetres& fenetres, const Horloge& horloge,
            DossierClasse& dossier, const Chemins& chemins, const std::string& fichier,
            QWidget* parent = nullptr, QSize ecran = {}, std::chrono::milliseconds balayage = {},
            StyleTexte style = {});
    ~Logique() override;

    const Partie& partie() const override { return m_partie; }
    // Where the keyboard stands, for a screen reader.
    const Clavier& clavier() const override { return m_clavier; }
    // The effects of the pupil's last command are still running (a check's marks and
    // sounds, a spoken line): the pupil's clicks and keys are dropped meanwhile.
    bool occupe() const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    // However the board is closed (its close box, Quitter, Escape, the end of the game).
    void done(int resultat) override;

private:
    // The sheet's rows: portraits and symbols 43 pixels high, a row every 48.
    static constexpr int kCoteSymbole = 43;
    static constexpr int kPasLignes = 48;

    // ---- load and level start
    void construit();
    void construitJauge();
    void construitCarte();
    void construitScenes();
    void construitRangee();
    void construitScore();
    void construitBoutons();
    void construitIndice();
    void construitSansSon();
    void construitEnregistrement();
    void Place_Fond();
    void Place_Validation();
    void commenceNiveau();
    void Jauger();
    void charge_fond();
    void Charge_Personnages();
    void peintPersonnage(int k);
    void ConstruisFiche();
    // A character's portrait for the sheet, at the board's finesse.
    QImage portrait(char lettre) const;
    void afficheAide();

    // ---- placing
    void choisit(int k);
    void choisitALaSouris(int k);
    void survoleScene(int s);
    void presseScene(int s);
    void place(int s);
    // The character of that letter drawn on scene s, standing on its drop point
    // behind the scene's foreground.
    void dessinePersonnage(int s, char lettre);
    void reprend(int s);
    void clignote();

    // ---- check and score
    void verifie();
    void verrouille();
    // Follows the saves on their way: the pupil is told when one is slow or failed,
    // and the results wait for the last one.
    void releveEnvois();
    void signaleSauvegarde(const ResultatEcriture& sauvegarde);
    void Affiche_Score(bool etat);
    void placeScore(QPoint origine);
    void colorieScore(const QColor& couleur);
    void montreCases();
    void roule();
    void finDePartie();

    // ---- the hint
    void montreAmpoule();
    void demandeIndice();
    void rouleCout(std::int32_t avant);
    void montreIndice();

    // ---- the effects of a command, run in order
    void deroule(const std::vector<Effet>& effets);
    void effetSuivant();
    void finDAttente();
    // Shows or plays one effect; how long the next one waits.
    std::chrono::milliseconds applique(const Effet& effet);

    // ---- listening
    int ligneSousPointeur(int y) const;
    void ecoute(int ligne);
    void nommeLigne(int y);

    // ---- keyboard
    bool toucheClavier(int touche);
    void enchaine(Commande commande);
    void execute(const Commande& commande);
    void presse(BoutonPlateau bouton);
    std::vector<BoutonPlateau> boutonsVisibles() const;
    QPushButton* bouton(BoutonPlateau bouton) const;
    void montreBulle(int ligne);
    void oublieClavier();
    void montreClavier();

    // ---- showing the model
    void montreBoites();
    void montrePointeurs();
    // The marks of lines 1 to `derniere`; the others as if the sheet had none yet.
    void montreMarques(int derniere = kLignesParFiche);
    QImage imageScene(int s) const;
    // A picture's pixels at the board's finesse, and a rectangle of the board's
    // own pixels in those.
    QImage pixels(const std::string& nom) const;
    QRect aLaFinesse(QRect rectangle) const;
    // Drawn at `echelle` now: at another finesse, every picture is drawn again.
    void adapteFinesse(double echelle);

    LecteurSon& m_son;
    Messages& m_messages;
    Fenetres& m_fenetres;
    Partie m_partie;
    const ModelePlateau& m_modele;
    Clavier m_clavier;
    const std::string m_ressources;
    // Pixels of the pictures for each of the board's own: 2 on a screen that doubles.
    int m_finesse = 1;
    // Every control stands on this surface, in the board's own pixels.
    QWidget* m_toile;
    ToileAEchelle* m_aEchelle = nullptr;
    // The letter of the character drawn on each scene, 0 for none: what the scenes
    // show, a passed level's answer included, to draw again at another finesse.
    std::array<char, 12> m_dessins{};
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
    QPushButton* m_btnIndice = nullptr;
    // The crossed loudspeaker, shown while the sound player finds no output device.
    QLabel* m_sansSon = nullptr;
    // Says that the class folder is slow to take the pupil's work.
    QLabel* m_etiqEnregistrement = nullptr;
    const StyleTexte m_style;
    // The last level is passed and its roll is down: the results open once the save
    // has landed, so that they show it.
    bool m_resultatsAttendus = false;
    std::array<Cadre*, 11> m_cadresIndice{};
    Cadre* m_cadreClavier = nullptr;
    // What a screen reader is told of a check, a passed level or a hint.
    Annonceur* m_annonce = nullptr;
    QTimer m_minuterieScore;
    QTimer m_timerClignote;
    QTimer m_minuterieEnvois;
    // The scan's step, while the teacher has it on.
    QTimer m_balayage;
    // Looks now and then whether the pupil has left the board for a break.
    QTimer m_minuterieVeille;
    std::deque<Effet> m_effets;
    // Until the sound an effect waits for is over.
    QTimer m_attenteEffet;
    std::chrono::steady_clock::time_point m_finAttente;
    std::unique_ptr<SaisieRetenue> m_saisieRetenue;
    // A keyboard command whose effects are running, followed up at their end.
    std::optional<Commande> m_clavierEnAttente;
};
