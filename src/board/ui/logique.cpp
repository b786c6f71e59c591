// The board window.
#include "logique.hpp"

#include "acces.hpp"
#include "catalogue.hpp"
#include "clavier_plateau.hpp"
#include "controles.hpp"
#include "controles_plateau.hpp"
#include "fenetres.hpp"
#include "file_effets.hpp"
#include "marques_fiche.hpp"
#include "messages.hpp"
#include "rangee_plateau.hpp"
#include "regles_plateau.hpp"
#include "ressources_qt.hpp"
#include "scenes_plateau.hpp"
#include "score_plateau.hpp"
#include "son_lecteur.hpp"
#include "style_texte_qt.hpp"
#include "texte_qt.hpp"
#include "toile.hpp"
#include "vues_plateau.hpp"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Room for a window manager's title bar and borders around the board.
constexpr QSize kCadreFenetre(16, 40);

} // namespace

Logique::Logique(LecteurSon& son, Messages& messages, Fenetres& fenetres, const Horloge& horloge,
                 DossierClasse& dossier, const Chemins& chemins, const std::string& fichier,
                 QWidget* parent, QSize ecran, std::chrono::milliseconds balayage, StyleTexte style)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_son(son), m_messages(messages), m_fenetres(fenetres),
      m_partie(chemins.ressources, chemins.bilans, fichier, horloge, dossier),
      m_modele(m_partie.modele()),
      m_clavier(m_partie.modele(), m_partie.script()), m_images{chemins.ressources},
      m_toile(new QWidget), m_style(style) {
    setObjectName(QStringLiteral("logique"));
    // The message boxes opened over the board take its style.
    setFont(Fn_PoliceLue(font(), m_style));
    setWindowTitle(QStringLiteral("Zapelo"));
    InstalleAccesCommun();
    InstalleAccesPlateau();
    m_toile->setFixedSize(kTaille);
    m_toile->setMouseTracking(true);
    m_toile->setAutoFillBackground(true);
    m_toile->setBackgroundRole(QPalette::Base);
    m_toile->installEventFilter(this);
    const double echelle = Fn_EchelleAjustee(ecran, kTaille + kCadreFenetre);
    // The pictures come at the finesse of the screen's pixels, once the board is
    // drawn smaller or not.
    m_images.finesse = Fn_Finesse(screen()->devicePixelRatio() * echelle);
    construit();
    m_aEchelle = new ToileAEchelle(*this, m_toile, echelle);
    connect(m_aEchelle, &ToileAEchelle::echelleChangee, this, &Logique::adapteFinesse);
    m_toile->setFocusPolicy(Qt::StrongFocus);
    m_toile->setFocus();
    Place_Fond();
    Place_Validation();
    // Opened from the roster on the class's whiteboard, the board fills it too.
    if (parent != nullptr && parent->window()->isFullScreen()) {
        m_aEchelle->basculePleinEcran();
    }
    commenceNiveau();
    if (balayage.count() > 0) {
        // Nothing steps while a check or a line is heard: the pupil hears it whole.
        connect(&m_balayage, &QTimer::timeout, this, [this] {
            if (!occupe()) {
                enchaine(m_clavier.touche(Touche::Balayage, m_vues.boutonsVisibles()));
            }
        });
        m_balayage.start(balayage);
    }
}

Logique::~Logique() = default;

// ============================================================ load

// The controls in the order they stack, the first one lowest.
void Logique::construit() {
    m_vues = Fn_ControlesPlateau(m_toile, m_images, m_style);
    connect(m_vues.carte, &VueCarte::pressee, this, [this](int y) {
        joue({Geste::Ecoute, ligneSousPointeur(y)});
    });
    connect(m_vues.carte, &VueCarte::survolee, this, &Logique::nommeLigne);
    m_scenes = std::make_unique<ScenesPlateau>(m_vues.fonds, m_images);
    for (auto* fond : m_vues.fonds) {
        connect(fond, &VueScene::survolee, this, &Logique::survoleScene);
        connect(fond, &VueScene::pressee, this, [this](int s) { joue({Geste::PresseScene, s}); });
    }
    m_rangee = new RangeePlateau(m_toile, m_vues.premiereBoite, m_vues.selection, m_images);
    connect(m_rangee, &RangeePlateau::choisie, this, [this](int k) { joue({Geste::Choisit, k}); });
    connect(m_vues.score, &ScorePlateau::roulementFini, this, &Logique::finDuRoulement);
    for (const auto b : {BoutonPlateau::Commencer, BoutonPlateau::Verifier, BoutonPlateau::Quitter,
                         BoutonPlateau::Indice}) {
        connect(m_vues.bouton(b), &QPushButton::clicked, this, [this, b] {
            joue({Geste::Presse, 0, b});
        });
    }
    m_vues.sansSon->setVisible(m_son.sansSortie());
    connect(&m_son, &LecteurSon::sortieChangee, m_vues.sansSon, &QWidget::setVisible);

    m_timerClignote.setInterval(300);
    connect(&m_timerClignote, &QTimer::timeout, this, &Logique::clignote);
    m_effets = new FileEffets([this](const Effet& effet) { return applique(effet); }, this);
    connect(m_effets, &FileEffets::finies, this, &Logique::finDesEffets);
    m_minuterieEnvois.setInterval(200);
    connect(&m_minuterieEnvois, &QTimer::timeout, this, &Logique::releveEnvois);
    // Woken only when a pause may have begun, then again for what remains since the
    // last gesture: a board at rest wakes nothing in between.
    m_minuterieVeille.setSingleShot(true);
    connect(&m_minuterieVeille, &QTimer::timeout, this, [this] {
        m_partie.veille();
        m_minuterieVeille.start(m_partie.delaiAvantVeille());
    });
    m_minuterieVeille.start(m_partie.delaiAvantVeille());
}

void Logique::Place_Fond() {
    for (int s = 0; s < kNombreScenes; ++s) {
        m_scenes->vue(s)->setGeometry(Fn_Rect(Fn_ZoneScene(s)));
    }
    m_partie.verrouille();
    montrePointeurs();
}

void Logique::Place_Validation() {
    m_marques = std::make_unique<MarquesFiche>(m_toile, m_images.ressources);
}

// ============================================================ level start

void Logique::commenceNiveau() {
    m_vues.score->arrete();
    afficheScore(false);
    m_vues.commencer->hide();
    m_vues.carte->efface();

    m_partie.commenceNiveau();
    montreMarques();
    Jauger();
    setWindowTitle(QStringLiteral("Zapelo - %1 - étape n°: %2/%3")
                       .arg(Fn_VersQString(m_partie.progression().nom))
                       .arg(m_partie.progression().courant.numero())
                       .arg(Partie::nombreNiveaux()));
    charge_fond();
    m_vues.quitter->hide();
    m_vues.verifier->hide();
    Charge_Personnages();
    ConstruisFiche();
    afficheAide();
    montreAmpoule();
    montreIndice();
    m_vues.annonce->annonce(m_vues.jauge->accessibleName());
    SignaleNomsChanges(m_toile);
}

void Logique::Jauger() {
    const Zone& limite = kDisposition.limite;
    const double hauteur = std::nearbyint(limite.hauteur / double(kNombreNiveaux) *
                                          m_partie.progression().courant.numero());
    const int h = static_cast<int>(std::clamp(hauteur, 0.0, double(limite.hauteur)));
    m_vues.jauge->setGeometry(limite.x, limite.y + limite.hauteur - h, limite.largeur, h);
    m_vues.jauge->setVisible(h > 0);
    m_vues.jauge->setAccessibleName(QStringLiteral("étape %1 sur %2")
                                        .arg(m_partie.progression().courant.numero())
                                        .arg(Partie::nombreNiveaux()));
}

void Logique::adapteFinesse(double echelle) {
    const int finesse = Fn_Finesse(screen()->devicePixelRatio() * echelle);
    if (finesse == m_images.finesse) {
        return;
    }
    m_images.finesse = finesse;
    m_scenes->redessine();
    m_rangee->repeint(m_modele);
    m_vues.carte->setFinesse(finesse);
    ConstruisFiche();
    m_vues.sansSon->setPixmap(Fn_ImageRessource(m_images.ressources, "sans_son.gif", finesse));
    // The marks' pictures too: as if none were shown yet.
    m_marques->oublieImages();
    montreMarques();
}

void Logique::charge_fond() {
    m_scenes->charge(m_modele);
}

void Logique::Charge_Personnages() {
    m_rangee->charge(m_modele);
}

void Logique::ConstruisFiche() {
    DessineFiche(m_vues.carte->image(), m_partie.script(), m_modele, m_images);
    m_vues.carte->update();
}

void Logique::afficheAide() {
    const QString aide = Fn_TexteAffiche(m_partie.aide()).trimmed();
    m_vues.aide->setText(m_style == StyleTexte{} ? aide : Fn_TexteCoule(aide));
    AjusteALaPlace(m_vues.aide);
    m_vues.aide->setVisible(m_partie.aideVisible());
}

// ============================================================ placing

void Logique::choisit(int k) {
    if (k < 0) {
        return;
    }
    m_timerClignote.stop();
    m_rangee->encadre(k);
    m_partie.choisit(k);
    montreBoites();
    m_timerClignote.start();
    SignaleNomsChanges(m_toile);
}

void Logique::survoleScene(int) {
    m_partie.allumeCibles();
    montrePointeurs();
}

bool Logique::eventFilter(QObject* objet, QEvent* evenement) {
    // The pointer over the board's own surface, outside every scene, box and sheet.
    if (objet == m_toile && evenement->type() == QEvent::MouseMove) {
        m_partie.eteintCibles();
        montrePointeurs();
    }
    if (objet == m_toile && evenement->type() == QEvent::KeyPress) {
        return toucheClavier(static_cast<QKeyEvent*>(evenement)->key());
    }
    return QDialog::eventFilter(objet, evenement);
}

void Logique::presseScene(int s) {
    if (m_modele.placeraitSur(s)) {
        place(s);
    } else {
        reprend(s);
    }
}

void Logique::place(int s) {
    const char lettre = m_modele.lettre(m_modele.personnageChoisi());

    m_timerClignote.stop();
    m_partie.arreteClignotementChoix();
    m_scenes->cachePointeurs();
    m_scenes->dessine(s, lettre);

    m_partie.presseScene(s);
    m_rangee->cacheCadre();
    montreBoites();
    montreIndice();
    const bool tousPlaces = m_modele.tousPlaces();
    m_vues.verifier->setVisible(tousPlaces);
    afficheScore(tousPlaces);
    SignaleNomsChanges(m_toile);
}

void Logique::reprend(int s) {
    if (m_partie.presseScene(s) == ClicScene::Reprend) {
        m_scenes->efface(s);
    }
    montreMarques();
    montreBoites();
    montreIndice();
    m_vues.verifier->hide();
    afficheScore(false);
    SignaleNomsChanges(m_toile);
}

void Logique::clignote() {
    m_partie.clignote();
    montreBoites();
    montreMarques();
    montreIndice();
    // Once the pick is put down or the false marks are gone, the board sleeps until
    // the pupil does something.
    if (!m_modele.quelqueChoseClignote()) {
        m_timerClignote.stop();
    }
}

// ============================================================ check and score

void Logique::verifie() {
    m_vues.verifier->hide();
    deroule(m_partie.verifie().effets);
}

// A passed level: nothing more to place, the row emptied, no bulb.
void Logique::verrouille() {
    montrePointeurs();
    montreAmpoule();
    montreIndice();
    m_rangee->vide();
}

// ============================================================ the effects

void Logique::deroule(const std::vector<Effet>& effets) {
    m_effets->deroule(effets);
}

void Logique::finDesEffets() {
    SignaleNomsChanges(m_toile);
    if (m_modele.quelqueChoseClignote()) {
        m_timerClignote.start();
    }
    releveEnvois();
    if (const auto faite = std::exchange(m_clavierEnAttente, std::nullopt)) {
        enchaine(m_clavier.suite(*faite, m_vues.boutonsVisibles()));
    }
}

std::chrono::milliseconds Logique::applique(const Effet& effet) {
    switch (effet.genre) {
    case GenreEffet::Marque:
        montreMarques(effet.ligne);
        m_vues.annonce->annonce(Fn_MotsMarque(m_partie, effet.ligne));
        break;
    case GenreEffet::Son:
        return m_son.joue(effet.son,
                          effet.jusquAuBout ? Attente::JusquAuBout : Attente::SansAttendre);
    case GenreEffet::Verrou:
        verrouille();
        break;
    case GenreEffet::Score:
        m_vues.score->roule(m_partie.progression().score, effet.reussi);
        m_vues.annonce->annonce(
            QStringLiteral("%1score : %2")
                .arg(effet.reussi ? QStringLiteral("Niveau réussi ! ") : QString())
                .arg(m_partie.progression().score));
        break;
    case GenreEffet::Suite:
        m_vues.commencer->show();
        m_vues.quitter->show();
        break;
    case GenreEffet::Indice:
        montreIndice();
        m_vues.score->rouleCout(effet.de, m_partie.progression().score);
        m_vues.annonce->annonce(Fn_MotsIndice(m_partie));
        break;
    }
    return std::chrono::milliseconds::zero();
}

bool Logique::occupe() const {
    return m_effets->occupe();
}

void Logique::releveEnvois() {
    // The effects' end asks again: a message opened in their middle would cut them.
    if (occupe()) {
        return;
    }
    const ReleveEnvois releve = m_partie.releveEnvois();
    m_vues.enregistrement->setVisible(releve.lent);
    if (!releve.enRoute) {
        m_minuterieEnvois.stop();
    } else if (!m_minuterieEnvois.isActive()) {
        m_minuterieEnvois.start();
    }
    for (const ResultatEcriture& echec : releve.echecs) {
        signaleSauvegarde(echec);
    }
    if (m_resultatsAttendus && !releve.enRoute) {
        m_resultatsAttendus = false;
        // Opened once this tick has returned, not from inside the timer's handler.
        QTimer::singleShot(0, this, [this] {
            m_fenetres.ouvreResultats(this);
            close();
        });
    }
}

QString Logique::messageSauvegarde(const std::string& chemin, const std::string& raison) {
    return QStringLiteral("La progression n'a pas pu être enregistrée dans :\n%1\n%2\n"
                          "Le jeu continue ; préviens ton enseignant.")
        .arg(QString::fromStdString(chemin), QString::fromStdString(raison));
}

void Logique::signaleSauvegarde(const ResultatEcriture& sauvegarde) {
    m_messages.affiche(this, QStringLiteral("Zapelo"),
                       messageSauvegarde(m_partie.cheminFiche(), sauvegarde.raison),
                       IconeMessage::Exclamation);
}

void Logique::afficheScore(bool visible) {
    m_vues.score->affiche(m_partie.progression().score, visible);
}

void Logique::finDuRoulement() {
    if (m_partie.partieFinie()) {
        finDePartie();
        return;
    }
    // A hint's cost rolled over the row: once it is down, the row shows again.
    if (!m_modele.tousPlaces()) {
        afficheScore(false);
    }
}

void Logique::finDePartie() {
    m_vues.carte->efface();
    m_scenes->blanchit();
    m_partie.effaceMarques();
    montreMarques();
    m_resultatsAttendus = true;
    releveEnvois();
}

// ============================================================ the hint

// The bulb while a level is played, its tool tip telling what a hint costs there.
void Logique::montreAmpoule() {
    m_vues.indice->setToolTip(QStringLiteral("Un indice : ce que tu peux trouver maintenant, et "
                                             "pourquoi. Il coûte %1 points, comme une ligne "
                                             "fausse.")
                                  .arg(m_partie.coutIndice()));
    m_vues.indice->setVisible(m_partie.indicePossible());
}

void Logique::demandeIndice() {
    deroule(m_partie.demandeIndice().effets);
}

// The hint's frames on the sheet, crosses on the scenes, and its character's blink
// on the scene where it stands out of place.
void Logique::montreIndice() {
    m_marques->encadre(m_modele);
    m_scenes->montreIndice(m_modele);
}

// ============================================================ listening

int Logique::ligneSousPointeur(int y) const {
    return static_cast<int>(std::floor(double(y) / m_vues.carte->height() * kLignesParFiche)) + 1;
}

void Logique::ecoute(int ligne) {
    if (ligne < 1 || ligne > kLignesParFiche) {
        return;
    }
    deroule(m_partie.ecoute(ligne));
}

void Logique::nommeLigne(int y) {
    const int ligne = ligneSousPointeur(y);
    const bool surUneLigne = ligne >= 1 && ligne <= kLignesParFiche;
    m_vues.carte->setToolTip(surUneLigne ? Fn_VersQString(m_partie.bulle(ligne)) : QString());
}

// ============================================================ keyboard

bool Logique::toucheClavier(int touche) {
    const auto trouvee = Fn_ToucheDuPlateau(touche);
    if (!trouvee) {
        return false;
    }
    enchaine(m_clavier.touche(*trouvee, m_vues.boutonsVisibles()));
    // After a press, the scan waits a whole step before it moves on.
    if (m_balayage.isActive()) {
        m_balayage.start();
    }
    return true;
}

// A click or a touch: the same commands as the keyboard's, the keyboard then
// standing nowhere until its next key.
void Logique::joue(const Commande& commande) {
    oublieClavier();
    execute(commande);
}

// The keyboard's commands one after the other; one whose effects wait for a sound
// is followed up once they are through, when the buttons they show are there.
void Logique::enchaine(Commande commande) {
    for (; commande.geste != Geste::Aucun;
         commande = m_clavier.suite(commande, m_vues.boutonsVisibles())) {
        execute(commande);
        // A line heard from the keyboard shows its words, as the pointer over it would.
        if (commande.geste == Geste::Ecoute) {
            montreBulle(commande.valeur);
        }
        if (occupe()) {
            m_clavierEnAttente = commande;
            break;
        }
    }
    montreClavier();
}

void Logique::execute(const Commande& commande) {
    switch (commande.geste) {
    case Geste::Choisit:
        choisit(commande.valeur);
        break;
    case Geste::Survole:
        survoleScene(commande.valeur);
        break;
    case Geste::PresseScene:
        presseScene(commande.valeur);
        break;
    case Geste::Ecoute:
        ecoute(commande.valeur);
        break;
    case Geste::Presse:
        presse(commande.bouton);
        break;
    case Geste::Aucun:
        break;
    }
}

void Logique::presse(BoutonPlateau bouton) {
    switch (bouton) {
    case BoutonPlateau::Verifier:
        verifie();
        break;
    case BoutonPlateau::Commencer:
        commenceNiveau();
        break;
    case BoutonPlateau::Quitter:
        close();
        break;
    case BoutonPlateau::Indice:
        demandeIndice();
        break;
    }
}

void Logique::montreBulle(int ligne) {
    const QPoint point(kDisposition.coteSymbole,
                       static_cast<int>((ligne - 0.5) * m_vues.carte->height() / kLignesParFiche));
    QToolTip::showText(m_vues.carte->mapToGlobal(point), Fn_VersQString(m_partie.bulle(ligne)),
                       m_vues.carte);
}

void Logique::oublieClavier() {
    m_clavier.oublie();
    m_vues.clavier->hide();
}

// The blue frame around what the keyboard stands on; a screen reader follows the
// keyboard as it follows the focus.
void Logique::montreClavier() {
    const auto [cadre, cible] = Fn_CadreClavier(m_clavier, m_modele, m_vues, *m_rangee, *m_scenes);
    m_vues.clavier->setVisible(!cadre.isNull());
    m_vues.clavier->setGeometry(cadre);
    m_vues.clavier->raise();
    SignaleNomsChanges(m_toile);
    SignaleFocusClavier(cible, m_clavier.zone() == ZoneClavier::Fiche ? m_clavier.ligne() : 0);
}

// ============================================================ showing the model

void Logique::montreBoites() {
    m_rangee->montre(m_modele);
}

void Logique::montrePointeurs() {
    m_scenes->montrePointeurs(m_modele);
}

void Logique::montreMarques(int derniere) {
    m_marques->montre(m_modele, derniere, m_images.finesse);
}

void Logique::closeEvent(QCloseEvent* evenement) {
    // Nothing is saved on leaving: the record keeps what the last check wrote.
    m_vues.score->arrete();
    m_timerClignote.stop();
    m_minuterieEnvois.stop();
    m_balayage.stop();
    m_minuterieVeille.stop();
    // What was still to run is dropped with the board.
    m_effets->vide();
    QDialog::closeEvent(evenement);
}

void Logique::done(int resultat) {
    m_partie.quitte();
    QDialog::done(resultat);
}
