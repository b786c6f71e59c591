// The board window: the coded sheet, the twelve scenes, the characters to place,
// the score and the buttons. It draws what the game session holds, plays the
// sounds it names and forwards the pupil's clicks to it; the rules, the score and
// the saving live in the session.
#pragma once

#include "acces_plateau.hpp"
#include "chemins.hpp"
#include "clavier.hpp"
#include "controles_plateau.hpp"
#include "partie.hpp"
#include "style_texte.hpp"

#include <QDialog>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QPushButton;
class DossierClasse;
class ToileAEchelle;
class Fenetres;
class Horloge;
class LecteurSon;
class MarquesFiche;
class Messages;
class RangeePlateau;
class ScenesPlateau;
class FileEffets;

class Logique : public QDialog, public PlateauLu {
    Q_OBJECT
public:
    // The board's client area; every position inside it is in these pixels.
    static constexpr QSize kTaille{kDisposition.fenetre.largeur, kDisposition.fenetre.hauteur};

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
    // The design's message for a save of the record at `chemin` that failed for
    // `raison`, said over the board or, once it is closed, over the roster.
    static QString messageSauvegarde(const std::string& chemin, const std::string& raison);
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
    // ---- load and level start
    // The controls made and connected, the timers set.
    void construit();
    void Place_Fond();
    void Place_Validation();
    void commenceNiveau();
    void Jauger();
    void charge_fond();
    void Charge_Personnages();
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
    void verrouille();
    // Follows the saves on their way: the pupil is told when one is slow or failed,
    // and the results wait for the last one.
    void releveEnvois();
    void signaleSauvegarde(const ResultatEcriture& sauvegarde);
    // The session's score at rest, shown or not.
    void afficheScore(bool visible);
    void finDuRoulement();
    void finDePartie();

    // ---- the hint
    void montreAmpoule();
    void demandeIndice();
    void montreIndice();

    // ---- the effects of a command, run in order
    void deroule(const std::vector<Effet>& effets);
    void finDesEffets();
    // Shows or plays one effect; how long the next one waits.
    std::chrono::milliseconds applique(const Effet& effet);

    // ---- listening
    int ligneSousPointeur(int y) const;
    void ecoute(int ligne);
    void nommeLigne(int y);

    // ---- the pupil's commands, from the mouse, touch or the keyboard
    void joue(const Commande& commande);
    bool toucheClavier(int touche);
    void enchaine(Commande commande);
    void execute(const Commande& commande);
    void presse(BoutonPlateau bouton);
    void montreBulle(int ligne);
    void oublieClavier();
    void montreClavier();

    // ---- showing the model
    void montreBoites();
    void montrePointeurs();
    // The marks of lines 1 to `derniere`; the others as if the sheet had none yet.
    void montreMarques(int derniere = kLignesParFiche);
    // Drawn at `echelle` now: at another finesse, every picture is drawn again.
    void adapteFinesse(double echelle);

    LecteurSon& m_son;
    Messages& m_messages;
    Fenetres& m_fenetres;
    Partie m_partie;
    const ModelePlateau& m_modele;
    Clavier m_clavier;
    // The pictures at the screen's finesse: 2 pixels for each of the board's own on a
    // screen that doubles.
    ImagesPlateau m_images;
    // Every control stands on this surface, in the board's own pixels.
    QWidget* m_toile;
    ToileAEchelle* m_aEchelle = nullptr;
    ControlesPlateau m_vues;
    std::unique_ptr<ScenesPlateau> m_scenes;
    RangeePlateau* m_rangee = nullptr;
    std::unique_ptr<MarquesFiche> m_marques;
    const StyleTexte m_style;
    // The last level is passed and its roll is down: the results open once the save
    // has landed, so that they show it.
    bool m_resultatsAttendus = false;
    QTimer m_timerClignote;
    QTimer m_minuterieEnvois;
    // The scan's step, while the teacher has it on.
    QTimer m_balayage;
    // Looks now and then whether the pupil has left the board for a break.
    QTimer m_minuterieVeille;
    FileEffets* m_effets = nullptr;
    // A keyboard command whose effects are running, followed up at their end.
    std::optional<Commande> m_clavierEnAttente;
};
