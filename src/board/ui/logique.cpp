// The board window.
#include "logique.hpp"

#include "acces.hpp"
#include "catalogue.hpp"
#include "controles.hpp"
#include "dessin_transparent.hpp"
#include "fenetres.hpp"
#include "indice.hpp"
#include "messages.hpp"
#include "polices_qt.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"
#include "saisie_retenue.hpp"
#include "son_lecteur.hpp"
#include "style_texte_qt.hpp"
#include "ressources_qt.hpp"
#include "texte_qt.hpp"
#include "toile.hpp"
#include "vues_plateau.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kLargeur = Logique::kTaille.width();
// Room for a window manager's title bar and borders around the board.
constexpr QSize kCadreFenetre(16, 40);

constexpr QPoint kOrigineFond0(260, 376);
constexpr int kHautBoites = 563;
constexpr int kCoteBoite = 72;
// A portrait is the top-left square of a character's picture.
constexpr int kCotePortrait = 100;
constexpr int kEcartBoites = 5;
constexpr QRect kCarreScene(0, 0, kCoteScene, kCoteScene);
constexpr int kLimiteHaut = 8;
constexpr int kLimiteHauteur = 625;
// The hint's bulb at the right end of the row, which stops short of it.
constexpr QRect kAmpoule(940, 564, 52, 68);
constexpr int kMargeAmpoule = 6;
// The sign of a board without sound, above the column of the sheet's marks.
constexpr QRect kSansSon(206, 1, 28, 22);
constexpr int kEcartSerre = 4;
// The six score digits where the emptied row stood; while a hint's cost rolls, above
// the row and the trees' numbers, over the foot of the first tree.
constexpr QPoint kScore(36, 584);
constexpr QPoint kScoreAuDessusDeLaRangee(268, 474);
constexpr int kPasChiffres = 28;
// The word of a slow save, above the scenes.
constexpr QRect kEnregistrement(260, 0, 720, 16);

const QColor kRouge(255, 0, 0);
const QColor kVert(0, 128, 0);
const QColor kNoir(0, 0, 0);
// The frame of the keyboard: blue, apart from the yellow of the mouse's markers.
const QColor kBleuClavier(21, 101, 192);
// The frames of a hint's lines: orange, apart from both.
const QColor kOrangeIndice(245, 124, 0);

std::string Fn_NomScene(int s) {
    return "fa" + std::string(s < 10 ? "0" : "") + std::to_string(s) + ".bmp";
}

// Where the row's first box stands, and the step from one box to the next: centred
// under the board and clear of the bulb; a cast of twelve closes up a little.
std::pair<int, int> Fn_Rangee(int n) {
    const int pas = kCoteBoite + kEcartBoites;
    const int centree = (kLargeur - n * pas) / 2;
    const int fin = kAmpoule.left() - kMargeAmpoule;
    if (centree + n * pas - kEcartBoites <= fin) {
        return {centree, pas};
    }
    const int serre = kCoteBoite + kEcartSerre;
    return {fin - (n * serre - kEcartSerre), serre};
}

} // namespace

Logique::Logique(LecteurSon& son, Messages& messages, Fenetres& fenetres, const Horloge& horloge,
                 DossierClasse& dossier, const Chemins& chemins, const std::string& fichier,
                 QWidget* parent, QSize ecran, std::chrono::milliseconds balayage, StyleTexte style)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_son(son), m_messages(messages), m_fenetres(fenetres),
      m_partie(chemins.ressources, chemins.bilans, fichier, horloge, dossier),
      m_modele(m_partie.modele()), m_clavier(m_partie.modele(), m_partie.script()),
      m_ressources(chemins.ressources), m_toile(new QWidget), m_style(style) {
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
    m_finesse = Fn_Finesse(screen()->devicePixelRatio() * echelle);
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
                enchaine(m_clavier.touche(Touche::Balayage, boutonsVisibles()));
            }
        });
        m_balayage.start(balayage);
    }
}

Logique::~Logique() = default;

// ============================================================ load

// The controls in the order they stack, the first one lowest.
void Logique::construit() {
    construitJauge();
    construitCarte();
    construitScenes();
    construitRangee();
    construitScore();
    construitBoutons();
    construitIndice();
    construitSansSon();
    construitEnregistrement();
    m_cadreClavier = new Cadre(kBleuClavier, 4, 10, m_toile);
    m_cadreClavier->setObjectName(QStringLiteral("Cadre_Clavier"));
    m_cadreClavier->hide();
    m_annonce = new Annonceur(m_toile);

    m_minuterieScore.setInterval(100);
    m_timerClignote.setInterval(300);
    connect(&m_minuterieScore, &QTimer::timeout, this, &Logique::roule);
    connect(&m_timerClignote, &QTimer::timeout, this, &Logique::clignote);
    m_attenteEffet.setSingleShot(true);
    // A coarse timer may fire a little early, and the sound's end would be cut.
    m_attenteEffet.setTimerType(Qt::PreciseTimer);
    connect(&m_attenteEffet, &QTimer::timeout, this, &Logique::finDAttente);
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

void Logique::construitJauge() {
    m_limite = new QFrame(m_toile);
    m_limite->setObjectName(QStringLiteral("Limite"));
    m_limite->setGeometry(8, kLimiteHaut, 13, kLimiteHauteur);
    m_limite->setStyleSheet(QStringLiteral("border: 1px solid rgb(224, 224, 224);"));
    // The gauge inside says the way gone.
    MasqueAuLecteur(m_limite);
    m_jauge = new QFrame(m_toile);
    m_jauge->setObjectName(QStringLiteral("Jauge"));
    m_jauge->setGeometry(8, 628, 13, 5);
    m_jauge->setStyleSheet(QStringLiteral("background: rgb(0, 255, 255); border: none;"));
}

void Logique::construitCarte() {
    m_carte = new VueCarte(m_finesse, m_toile);
    m_carte->move(40, 16);
    connect(m_carte, &VueCarte::pressee, this, [this](int y) {
        oublieClavier();
        ecoute(ligneSousPointeur(y));
    });
    connect(m_carte, &VueCarte::survolee, this, &Logique::nommeLigne);
    m_etiqAide = new QLabel(m_carte);
    m_etiqAide->setObjectName(QStringLiteral("Etiq_Aide"));
    m_etiqAide->setGeometry(8, 140, 145, 389);
    if (m_style != StyleTexte{}) {
        // Larger or spaced, the help takes the width up to the trees: the marks'
        // column is empty under the few lines of the levels it is shown on.
        m_etiqAide->setParent(m_toile);
        m_etiqAide->setGeometry(m_carte->x() + 8, m_carte->y() + 140,
                                kOrigineFond0.x() - 8 - m_carte->x() - 8, 389);
    }
    m_etiqAide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_etiqAide->setWordWrap(true);
    m_etiqAide->setFont(Fn_PoliceLue(Fn_PoliceArial(12), m_style));
    m_etiqAide->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_etiqAide->hide();
}

void Logique::construitScenes() {
    for (int s = 0; s < kNombreScenes; ++s) {
        auto* fond = new VueScene(s, m_finesse, m_toile);
        connect(fond, &VueScene::survolee, this, &Logique::survoleScene);
        connect(fond, &VueScene::pressee, this, [this](int s) {
            oublieClavier();
            presseScene(s);
        });
        m_fonds[static_cast<std::size_t>(s)] = fond;
    }
}

void Logique::construitRangee() {
    auto* premier = new VuePersonnage(0, m_finesse, m_toile);
    premier->move(252, kHautBoites);
    connect(premier, &VuePersonnage::clique, this, &Logique::choisitALaSouris);
    m_personnages.push_back(premier);

    m_cadreSelection = new Cadre(QColor(255, 255, 0), 3, 8, m_toile);
    m_cadreSelection->setObjectName(QStringLiteral("Cadre_Selection"));
    m_cadreSelection->setGeometry(248, 560, 79, 79);
    m_cadreSelection->hide();
}

void Logique::construitScore() {
    for (int i = 1; i <= 6; ++i) {
        // Named before its first text: a screen reader's view of it is made then.
        auto* chiffre = new QLabel(m_toile);
        chiffre->setObjectName(QStringLiteral("etiq_score(%1)").arg(i));
        chiffre->setText(QStringLiteral("0"));
        chiffre->setGeometry(kScore.x() + kPasChiffres * (i - 1), kScore.y(), 25, 33);
        chiffre->setAlignment(Qt::AlignCenter);
        chiffre->setFont(Fn_PoliceArial(21.75, true));
        // A hint's cost rolls over the row: a click there still reaches the character.
        chiffre->setAttribute(Qt::WA_TransparentForMouseEvents);
        chiffre->hide();
        m_etiqScore[static_cast<std::size_t>(i - 1)] = chiffre;
    }
    colorieScore(kNoir);
}

void Logique::construitBoutons() {
    m_btnCommencer =
        Fn_BoutonImage(m_toile, QStringLiteral("Btn_Commencer"), QStringLiteral("Suite"),
                       Fn_IconeRessource(m_ressources, "suite.gif"), {544, 564, 73, 69});
    m_btnVerifier =
        Fn_BoutonImage(m_toile, QStringLiteral("Btn_Vérifier"), QStringLiteral("Vérifier"),
                       Fn_IconeRessource(m_ressources, "verifier.gif"), {544, 564, 73, 69});
    m_btnQuitter = Fn_BoutonImage(m_toile, QStringLiteral("Btn_Quitter"), QStringLiteral("Quitter"),
                                  Fn_IconeRessource(m_ressources, "stop.gif"), {632, 564, 73, 69});
    m_btnVerifier->setAccessibleName(QStringLiteral("Vérifier"));
    for (auto* bouton : {m_btnCommencer, m_btnVerifier, m_btnQuitter}) {
        // The keyboard reaches the buttons through the board's own keys, never by focus.
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->hide();
    }
    connect(m_btnCommencer, &QPushButton::clicked, this, [this] {
        oublieClavier();
        commenceNiveau();
    });
    connect(m_btnVerifier, &QPushButton::clicked, this, [this] {
        oublieClavier();
        verifie();
    });
    connect(m_btnQuitter, &QPushButton::clicked, this, &QDialog::close);
}

void Logique::Place_Fond() {
    // Scene 0 is the bottom-left one; each row of four stands above the one before.
    for (int s = 0; s < kNombreScenes; ++s) {
        m_fonds[static_cast<std::size_t>(s)]->move(kOrigineFond0.x() + (s % 4) * kCoteScene,
                                                   kOrigineFond0.y() - (s / 4) * kCoteScene);
    }
    m_partie.verrouille();
    montrePointeurs();
}

void Logique::Place_Validation() {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        auto* marque = new QLabel(m_toile);
        marque->setObjectName(QStringLiteral("Image_Valide(%1)").arg(i));
        marque->setGeometry(204, 24 + 49 * (i - 1), 32, 32);
        m_imagesValide[static_cast<std::size_t>(i - 1)] = marque;
    }
}

// ============================================================ level start

void Logique::commenceNiveau() {
    m_minuterieScore.stop();
    Affiche_Score(false);
    m_btnCommencer->hide();
    m_carte->efface();

    m_partie.commenceNiveau();
    montreMarques();
    Jauger();
    setWindowTitle(QStringLiteral("Zapelo - %1 - étape n°: %2/%3")
                       .arg(Fn_VersQString(m_partie.progression().nom))
                       .arg(m_partie.progression().courant)
                       .arg(Partie::nombreNiveaux()));
    charge_fond();
    m_btnQuitter->hide();
    m_btnVerifier->hide();
    Charge_Personnages();
    ConstruisFiche();
    afficheAide();
    montreAmpoule();
    montreIndice();
    m_annonce->annonce(m_jauge->accessibleName());
    SignaleNomsChanges(m_toile);
}

void Logique::Jauger() {
    const double hauteur =
        std::nearbyint(kLimiteHauteur / double(kNombreNiveaux) * m_partie.progression().courant);
    const int h = static_cast<int>(std::clamp(hauteur, 0.0, double(kLimiteHauteur)));
    m_jauge->setGeometry(8, kLimiteHaut + kLimiteHauteur - h, 13, h);
    m_jauge->setVisible(h > 0);
    m_jauge->setAccessibleName(QStringLiteral("étape %1 sur %2")
                                   .arg(m_partie.progression().courant)
                                   .arg(Partie::nombreNiveaux()));
}

QImage Logique::pixels(const std::string& nom) const {
    return Fn_PixelsRessource(m_ressources, nom, m_finesse);
}

QRect Logique::aLaFinesse(QRect rectangle) const {
    return {rectangle.topLeft() * m_finesse, rectangle.size() * m_finesse};
}

void Logique::adapteFinesse(double echelle) {
    const int finesse = Fn_Finesse(screen()->devicePixelRatio() * echelle);
    if (finesse == m_finesse) {
        return;
    }
    m_finesse = finesse;
    for (int s = 0; s < kNombreScenes; ++s) {
        auto* fond = m_fonds[static_cast<std::size_t>(s)];
        fond->setFinesse(finesse);
        fond->setImage(imageScene(s));
        if (const char lettre = m_dessins[static_cast<std::size_t>(s)]; lettre != 0) {
            dessinePersonnage(s, lettre);
        }
    }
    for (std::size_t k = 0; k < m_personnages.size(); ++k) {
        m_personnages[k]->setFinesse(finesse);
        if (static_cast<int>(k) < m_modele.nombreBoites()) {
            peintPersonnage(static_cast<int>(k));
        }
    }
    m_carte->setFinesse(finesse);
    ConstruisFiche();
    m_sansSon->setPixmap(Fn_ImageRessource(m_ressources, "sans_son.gif", m_finesse));
    // The marks' pictures too: as if none were shown yet.
    m_marquesMontrees.fill(Marque::Aucune);
    montreMarques();
}

QImage Logique::imageScene(int s) const {
    QImage image = pixels(Fn_NomScene(s));
    if (image.isNull()) {
        image = QImage(QSize(kCoteScene, kCoteScene) * m_finesse, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image;
}

void Logique::charge_fond() {
    m_dessins.fill(0);
    for (int s = 0; s < kNombreScenes; ++s) {
        auto* fond = m_fonds[static_cast<std::size_t>(s)];
        fond->setImage(imageScene(s));
        fond->setVoile(m_modele.horsDuJeu(s));
    }
    montrePointeurs();
}

void Logique::Charge_Personnages() {
    while (m_personnages.size() > 1) {
        delete m_personnages.back();
        m_personnages.pop_back();
    }
    auto [gauche, pas] = Fn_Rangee(m_modele.taille());
    m_personnages[0]->move(gauche, kHautBoites);
    m_personnages[0]->hide();
    for (int k = 0; k < m_modele.nombreBoites(); ++k) {
        if (k > 0) {
            gauche += pas;
            auto* boite = new VuePersonnage(k, m_finesse, m_toile);
            boite->move(gauche, kHautBoites);
            connect(boite, &VuePersonnage::clique, this, &Logique::choisitALaSouris);
            m_personnages.push_back(boite);
        }
        m_personnages[static_cast<std::size_t>(k)]->show();
        peintPersonnage(k);
    }
    m_cadreSelection->hide();
}

void Logique::peintPersonnage(int k) {
    auto* boite = m_personnages[static_cast<std::size_t>(k)];
    boite->image().fill(Qt::white);
    const QImage rendu = Fn_RenduSurBlanc(pixels(std::string(1, m_modele.lettre(k)) + ".bmp"),
                                          aLaFinesse(kCarreScene).size());
    CopieTransparente(boite->image(), aLaFinesse({0, 0, kCoteBoite, kCoteBoite}), rendu,
                      aLaFinesse({0, 0, kCotePortrait, kCotePortrait}), kBlanc);
    boite->update();
}

// A portrait shrunk from 100 to 43 pixels by taking the nearest pixel loses whole
// rows and columns and shows stairs along its edges; shrunk smoothly, with white
// see-through, its edges blend into the sheet's colour. Each character's portrait
// is shrunk once per sheet, however many lines name it.
QImage Logique::portrait(char lettre) const {
    QImage image = Fn_RenduSurBlanc(pixels(std::string(1, lettre) + ".bmp"),
                                    aLaFinesse({0, 0, kCotePortrait, kCotePortrait}).size())
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((ligne[x] | 0xFF000000) == kBlanc) {
                ligne[x] = 0;
            }
        }
    }
    QImage petit = image.scaled(aLaFinesse({0, 0, kCoteSymbole, kCoteSymbole}).size(),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Drawn on the sheet pixel for pixel, at its finesse.
    petit.setDevicePixelRatio(m_finesse);
    return petit;
}

void Logique::ConstruisFiche() {
    std::map<char, QImage> portraits;
    int y = 5;
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const std::string groupe = m_partie.groupe(i);
        if (groupe.empty()) {
            continue;
        }
        int x = 5;
        for (const char c : groupe) {
            if (Fn_EstPersonnage(c)) {
                // The portrait of the character's box: box 0's for a letter outside the cast.
                if (const int k = m_modele.Fn_IndicePersonnage(c); k < m_modele.nombreBoites()) {
                    const char lettre = m_modele.lettre(k);
                    auto trouve = portraits.find(lettre);
                    if (trouve == portraits.end()) {
                        trouve = portraits.emplace(lettre, portrait(lettre)).first;
                    }
                    QPainter(&m_carte->image()).drawImage(QPoint(x, y), trouve->second);
                }
                x += kCoteSymbole;
            } else if (Fn_EstRelation(c)) {
                // Centred on the row, in the sheet's own pixels at its finesse.
                const QImage symbole = pixels(std::string(1, c) + ".bmp");
                const int decalage = static_cast<int>(
                    std::nearbyint((kCoteSymbole * m_finesse - symbole.height()) / 2.0));
                CopieTransparente(m_carte->image(),
                                  {QPoint(x, y) * m_finesse + QPoint(0, decalage), symbole.size()},
                                  symbole, symbole.rect(), kBlanc);
                x += symbole.width() / m_finesse;
            }
            m_carte->update();
        }
        y += kPasLignes;
    }
}

void Logique::afficheAide() {
    const QString aide = Fn_TexteAffiche(m_partie.aide()).trimmed();
    m_etiqAide->setText(m_style == StyleTexte{} ? aide : Fn_TexteCoule(aide));
    AjusteALaPlace(m_etiqAide);
    m_etiqAide->setVisible(m_partie.aideVisible());
}

// ============================================================ placing

void Logique::choisit(int k) {
    if (k < 0) {
        return;
    }
    m_timerClignote.stop();
    auto* boite = m_personnages.at(static_cast<std::size_t>(k));
    m_cadreSelection->move(boite->x() - 4, m_cadreSelection->y());
    m_cadreSelection->show();
    m_cadreSelection->raise();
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

void Logique::choisitALaSouris(int k) {
    oublieClavier();
    choisit(k);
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
    for (auto* autre : m_fonds) {
        autre->setPointeurVisible(false);
    }
    dessinePersonnage(s, lettre);

    m_partie.presseScene(s);
    m_cadreSelection->hide();
    montreBoites();
    montreIndice();
    const bool tousPlaces = m_modele.tousPlaces();
    m_btnVerifier->setVisible(tousPlaces);
    Affiche_Score(tousPlaces);
    SignaleNomsChanges(m_toile);
}

void Logique::dessinePersonnage(int s, char lettre) {
    auto* fond = m_fonds[static_cast<std::size_t>(s)];
    const PointChaud decalage = Fn_PointChaud(lettre);
    const QRgb centre = fond->image().pixel(QPoint(kCoteScene / 2, kCoteScene / 2) * m_finesse);
    const QImage propre = imageScene(s);
    const QImage personnage =
        Fn_RenduSurBlanc(pixels(std::string(1, lettre) + ".bmp"), aLaFinesse(kCarreScene).size());
    const PointDeChute chute = Fn_PointDeChute(s);
    CopieTransparente(fond->image(),
                      aLaFinesse({chute.x - decalage.decalageX, chute.y + decalage.decalageY,
                                  kCoteCellule, kCoteCellule}),
                      personnage, aLaFinesse({0, 0, kCoteCellule, kCoteCellule}), kBlanc);
    if (Fn_SceneAAvantPlan(s)) {
        CopieTransparente(fond->image(), aLaFinesse(kCarreScene),
                          Fn_RenduSurBlanc(propre, aLaFinesse(kCarreScene).size()),
                          aLaFinesse(kCarreScene), centre);
    }
    if (s == kSceneAvecPiece) {
        const QImage piece =
            Fn_RenduSurBlanc(pixels(kFichierPiece), aLaFinesse(kCarreScene).size());
        CopieTransparente(fond->image(),
                          aLaFinesse({kPieceX, kPieceY, kPieceLargeur, kPieceHauteur}), piece,
                          aLaFinesse({0, 0, kPieceLargeur, kPieceHauteur}), kBlanc);
    }
    fond->update();
    m_dessins[static_cast<std::size_t>(s)] = lettre;
}

void Logique::reprend(int s) {
    if (m_partie.presseScene(s) == ClicScene::Reprend) {
        m_fonds[static_cast<std::size_t>(s)]->setImage(imageScene(s));
        m_dessins[static_cast<std::size_t>(s)] = 0;
    }
    montreMarques();
    montreBoites();
    montreIndice();
    m_btnVerifier->hide();
    Affiche_Score(false);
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
    m_btnVerifier->hide();
    deroule(m_partie.verifie().effets);
}

// A passed level: nothing more to place, the row emptied, no bulb.
void Logique::verrouille() {
    montrePointeurs();
    montreAmpoule();
    montreIndice();
    while (m_personnages.size() > 1) {
        delete m_personnages.back();
        m_personnages.pop_back();
    }
}

// ============================================================ the effects

void Logique::deroule(const std::vector<Effet>& effets) {
    const bool libre = !occupe();
    m_effets.insert(m_effets.end(), effets.begin(), effets.end());
    if (libre) {
        effetSuivant();
    }
}

// A timer may fire a little early on some systems, and the sound's end would be cut.
void Logique::finDAttente() {
    if (const auto reste = m_finAttente - std::chrono::steady_clock::now();
        reste > std::chrono::steady_clock::duration::zero()) {
        m_attenteEffet.start(std::chrono::ceil<std::chrono::milliseconds>(reste));
        return;
    }
    effetSuivant();
}

// The effects run in order until one waits for a sound's end: the next runs then,
// from the event loop, the pupil's clicks and keys dropped meanwhile.
void Logique::effetSuivant() {
    while (!m_effets.empty()) {
        const Effet effet = m_effets.front();
        m_effets.pop_front();
        if (const auto attente = applique(effet); attente.count() > 0) {
            if (!m_saisieRetenue) {
                m_saisieRetenue = std::make_unique<SaisieRetenue>();
            }
            m_finAttente = std::chrono::steady_clock::now() + attente;
            m_attenteEffet.start(attente);
            return;
        }
    }
    m_saisieRetenue.reset();
    SignaleNomsChanges(m_toile);
    if (m_modele.quelqueChoseClignote()) {
        m_timerClignote.start();
    }
    releveEnvois();
    if (const auto faite = std::exchange(m_clavierEnAttente, std::nullopt)) {
        enchaine(m_clavier.suite(*faite, boutonsVisibles()));
    }
}

std::chrono::milliseconds Logique::applique(const Effet& effet) {
    switch (effet.genre) {
    case GenreEffet::Marque:
        montreMarques(effet.ligne);
        m_annonce->annonce(Fn_MotsMarque(m_partie, effet.ligne));
        break;
    case GenreEffet::Son:
        return m_son.joue(effet.son,
                          effet.jusquAuBout ? Attente::JusquAuBout : Attente::SansAttendre);
    case GenreEffet::Verrou:
        verrouille();
        break;
    case GenreEffet::Score:
        colorieScore(effet.reussi ? kVert : kRouge);
        m_minuterieScore.start();
        m_annonce->annonce(QStringLiteral("%1score : %2")
                               .arg(effet.reussi ? QStringLiteral("Niveau réussi ! ") : QString())
                               .arg(m_partie.progression().score));
        break;
    case GenreEffet::Suite:
        m_btnCommencer->show();
        m_btnQuitter->show();
        break;
    case GenreEffet::Indice:
        montreIndice();
        rouleCout(effet.de);
        m_annonce->annonce(Fn_MotsIndice(m_partie));
        break;
    }
    return std::chrono::milliseconds::zero();
}

bool Logique::occupe() const {
    return !m_effets.empty() || m_attenteEffet.isActive();
}

void Logique::releveEnvois() {
    // The effects' end asks again: a message opened in their middle would cut them.
    if (occupe()) {
        return;
    }
    const ReleveEnvois releve = m_partie.releveEnvois();
    m_etiqEnregistrement->setVisible(releve.lent);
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

void Logique::signaleSauvegarde(const ResultatEcriture& sauvegarde) {
    m_messages.affiche(this, QStringLiteral("Zapelo"),
                       QStringLiteral("La progression n'a pas pu être enregistrée dans :\n%1\n%2\n"
                                      "Le jeu continue ; préviens ton enseignant.")
                           .arg(QString::fromStdString(m_partie.cheminFiche()),
                                QString::fromStdString(sauvegarde.raison)),
                       IconeMessage::Exclamation);
}

void Logique::Affiche_Score(bool etat) {
    m_cases = Fn_AffichageScore(m_partie.progression().score);
    montreCases();
    placeScore(kScore);
    for (auto* chiffre : m_etiqScore) {
        chiffre->setVisible(etat);
    }
    if (!etat) {
        colorieScore(kNoir);
    }
}

void Logique::placeScore(QPoint origine) {
    for (std::size_t i = 0; i < m_etiqScore.size(); ++i) {
        m_etiqScore[i]->move(origine + QPoint(kPasChiffres * static_cast<int>(i), 0));
    }
}

void Logique::colorieScore(const QColor& couleur) {
    const QString style =
        QStringLiteral("QLabel { background: %1; color: white; }").arg(couleur.name());
    for (auto* chiffre : m_etiqScore) {
        chiffre->setStyleSheet(style);
    }
}

void Logique::montreCases() {
    for (std::size_t i = 0; i < m_etiqScore.size(); ++i) {
        m_etiqScore[i]->setText(QString(QLatin1Char(m_cases[i])));
    }
}

void Logique::roule() {
    if (Fn_AvanceRoulement(m_cases, m_partie.progression().score)) {
        montreCases();
        return;
    }
    m_minuterieScore.stop();
    if (m_partie.partieFinie()) {
        finDePartie();
        return;
    }
    // A hint's cost rolled over the row: once it is down, the row shows again.
    if (!m_modele.tousPlaces()) {
        Affiche_Score(false);
    }
}

void Logique::finDePartie() {
    m_carte->efface();
    m_dessins.fill(0);
    for (auto* fond : m_fonds) {
        fond->image().fill(Qt::white);
        fond->update();
    }
    m_partie.effaceMarques();
    montreMarques();
    m_resultatsAttendus = true;
    releveEnvois();
}

// ============================================================ the hint

void Logique::construitIndice() {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        // Dashed: the keyboard's frame may stand on the same line.
        auto* cadre = new Cadre(kOrangeIndice, 3, 6, m_toile, Qt::DashLine);
        cadre->setObjectName(QStringLiteral("Cadre_Indice(%1)").arg(i));
        cadre->setGeometry(m_carte->x() - 3, m_carte->y() + 5 + kPasLignes * (i - 1) - 2,
                           m_carte->width() + 6, kCoteSymbole + 4);
        cadre->hide();
        m_cadresIndice[static_cast<std::size_t>(i - 1)] = cadre;
    }
    m_btnIndice = Fn_BoutonImage(m_toile, QStringLiteral("Btn_Indice"), QString(),
                                 Fn_IconeRessource(m_ressources, "ampoule.gif"), kAmpoule);
    m_btnIndice->setAccessibleName(QStringLiteral("Indice"));
    m_btnIndice->setFocusPolicy(Qt::NoFocus);
    m_btnIndice->hide();
    connect(m_btnIndice, &QPushButton::clicked, this, [this] {
        oublieClavier();
        demandeIndice();
    });
}

// The bulb while a level is played, its tool tip telling what a hint costs there.
void Logique::montreAmpoule() {
    m_btnIndice->setToolTip(QStringLiteral("Un indice : ce que tu peux trouver maintenant, et "
                                           "pourquoi. Il coûte %1 points, comme une ligne "
                                           "fausse.")
                                .arg(m_partie.coutIndice()));
    m_btnIndice->setVisible(m_partie.indicePossible());
}

void Logique::demandeIndice() {
    deroule(m_partie.demandeIndice().effets);
}

// A hint's cost rolls down in red, as a false line's does; while the row still holds
// characters, above it, so that none is hidden while the pupil picks.
void Logique::rouleCout(std::int32_t avant) {
    if (!m_etiqScore[0]->isVisible()) {
        m_cases = Fn_AffichageScore(avant);
        montreCases();
        placeScore(kScoreAuDessusDeLaRangee);
    }
    for (auto* chiffre : m_etiqScore) {
        chiffre->show();
        chiffre->raise();
    }
    colorieScore(kRouge);
    m_minuterieScore.start();
}

// The hint's frames on the sheet, crosses on the scenes, and its character's blink
// on the scene where it stands out of place.
void Logique::montreIndice() {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        m_cadresIndice[static_cast<std::size_t>(i - 1)]->setVisible(m_modele.ligneEncadree(i));
    }
    const Indice& indice = m_modele.indice();
    for (int s = 0; s < kNombreScenes; ++s) {
        auto* fond = m_fonds[static_cast<std::size_t>(s)];
        fond->setBarree(m_modele.sceneBarree(s));
        const bool clignote = indice.genre == GenreIndice::Deplace && indice.scene == s;
        if (clignote != fond->clignote()) {
            fond->setFondSeul(clignote ? imageScene(s) : QImage());
        }
        fond->setPersonnageCache(m_modele.sceneCachee(s));
    }
}

// ============================================================ the sound

// A child who cannot read would otherwise click the sheet and hear nothing, and
// never know why: the sign stays while the sound player finds no output device.
void Logique::construitSansSon() {
    m_sansSon = new QLabel(m_toile);
    m_sansSon->setObjectName(QStringLiteral("Sans_Son"));
    m_sansSon->setGeometry(kSansSon);
    m_sansSon->setPixmap(Fn_ImageRessource(m_ressources, "sans_son.gif", m_finesse));
    m_sansSon->setAccessibleName(QStringLiteral("Pas de son"));
    m_sansSon->setToolTip(QStringLiteral("Le son ne marche pas sur cet ordinateur : les lignes "
                                         "ne se font pas entendre. Pose la souris sur une ligne "
                                         "pour la lire, ou appelle ton enseignant."));
    m_sansSon->setVisible(m_son.sansSortie());
    connect(&m_son, &LecteurSon::sortieChangee, m_sansSon, &QWidget::setVisible);
}

// A pupil whose class folder is on a share that has stopped answering plays on:
// the work is saved once the share answers, and meanwhile the board says so.
void Logique::construitEnregistrement() {
    m_etiqEnregistrement = new QLabel(
        QStringLiteral("Ton travail s'enregistre : le dossier de la classe répond lentement. "
                       "Tu peux continuer à jouer."),
        m_toile);
    m_etiqEnregistrement->setObjectName(QStringLiteral("Etiq_Enregistrement"));
    m_etiqEnregistrement->setGeometry(kEnregistrement);
    m_etiqEnregistrement->setAlignment(Qt::AlignCenter);
    m_etiqEnregistrement->setFont(Fn_PoliceLue(Fn_PoliceArial(9), m_style));
    // Larger or spaced, it takes the lines it needs, over the trees' tops.
    m_etiqEnregistrement->setWordWrap(true);
    m_etiqEnregistrement->resize(
        kEnregistrement.width(),
        std::max(kEnregistrement.height(),
                 m_etiqEnregistrement->heightForWidth(kEnregistrement.width())));
    AjusteALaPlace(m_etiqEnregistrement);
    m_etiqEnregistrement->setStyleSheet(QStringLiteral("background: rgb(255, 243, 176);"));
    m_etiqEnregistrement->hide();
}

// ============================================================ listening

int Logique::ligneSousPointeur(int y) const {
    return static_cast<int>(std::floor(double(y) / m_carte->height() * kLignesParFiche)) + 1;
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
    m_carte->setToolTip(surUneLigne ? Fn_VersQString(m_partie.bulle(ligne)) : QString());
}

// ============================================================ keyboard

bool Logique::toucheClavier(int touche) {
    static const std::map<int, Touche> kTouches = {
        {Qt::Key_Tab, Touche::Tab},       {Qt::Key_Backtab, Touche::TabArriere},
        {Qt::Key_Left, Touche::Gauche},   {Qt::Key_Right, Touche::Droite},
        {Qt::Key_Up, Touche::Haut},       {Qt::Key_Down, Touche::Bas},
        {Qt::Key_Return, Touche::Entree}, {Qt::Key_Enter, Touche::Entree},
        {Qt::Key_Space, Touche::Entree},  {Qt::Key_I, Touche::Indice}};
    const auto trouvee = kTouches.find(touche);
    if (trouvee == kTouches.end()) {
        return false;
    }
    enchaine(m_clavier.touche(trouvee->second, boutonsVisibles()));
    // After a press, the scan waits a whole step before it moves on.
    if (m_balayage.isActive()) {
        m_balayage.start();
    }
    return true;
}

// The keyboard's commands one after the other; one whose effects wait for a sound
// is followed up once they are through, when the buttons they show are there.
void Logique::enchaine(Commande commande) {
    for (; commande.geste != Geste::Aucun;
         commande = m_clavier.suite(commande, boutonsVisibles())) {
        execute(commande);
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
        montreBulle(commande.valeur);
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

std::vector<BoutonPlateau> Logique::boutonsVisibles() const {
    std::vector<BoutonPlateau> boutons;
    for (const auto b : {BoutonPlateau::Verifier, BoutonPlateau::Commencer, BoutonPlateau::Quitter,
                         BoutonPlateau::Indice}) {
        if (bouton(b)->isVisible()) {
            boutons.push_back(b);
        }
    }
    return boutons;
}

QPushButton* Logique::bouton(BoutonPlateau bouton) const {
    switch (bouton) {
    case BoutonPlateau::Verifier:
        return m_btnVerifier;
    case BoutonPlateau::Commencer:
        return m_btnCommencer;
    case BoutonPlateau::Indice:
        return m_btnIndice;
    case BoutonPlateau::Quitter:
        break;
    }
    return m_btnQuitter;
}

void Logique::montreBulle(int ligne) {
    const QPoint point(kCoteSymbole,
                       static_cast<int>((ligne - 0.5) * m_carte->height() / kLignesParFiche));
    QToolTip::showText(m_carte->mapToGlobal(point), Fn_VersQString(m_partie.bulle(ligne)), m_carte);
}

void Logique::oublieClavier() {
    m_clavier.oublie();
    m_cadreClavier->hide();
}

// The blue frame around what the keyboard stands on; a screen reader follows the
// keyboard as it follows the focus.
void Logique::montreClavier() {
    QRect cadre;
    QWidget* cible = nullptr;
    switch (m_clavier.zone()) {
    case ZoneClavier::Fiche:
        cible = m_carte;
        cadre = QRect(m_carte->x() - 4, m_carte->y() + 5 + kPasLignes * (m_clavier.ligne() - 1) - 4,
                      m_imagesValide[0]->geometry().right() - m_carte->x() + 9, kCoteSymbole + 8);
        break;
    case ZoneClavier::Rangee:
        if (m_modele.personnageChoisi() >= 0) {
            cible = m_personnages[static_cast<std::size_t>(m_modele.personnageChoisi())];
            cadre = cible->geometry().adjusted(-8, -8, 8, 8);
        }
        break;
    case ZoneClavier::Plateau:
        if (m_clavier.scene() >= 0) {
            cible = m_fonds[static_cast<std::size_t>(m_clavier.scene())];
            cadre = cible->geometry().adjusted(3, 3, -3, -3);
        }
        break;
    case ZoneClavier::Boutons: {
        const auto boutons = boutonsVisibles();
        if (!boutons.empty()) {
            cible = bouton(boutons[static_cast<std::size_t>(m_clavier.bouton()) % boutons.size()]);
            cadre = cible->geometry().adjusted(-5, -5, 5, 5);
        }
        break;
    }
    case ZoneClavier::Aucune:
        break;
    }
    m_cadreClavier->setVisible(!cadre.isNull());
    m_cadreClavier->setGeometry(cadre);
    m_cadreClavier->raise();
    SignaleNomsChanges(m_toile);
    SignaleFocusClavier(cible, m_clavier.zone() == ZoneClavier::Fiche ? m_clavier.ligne() : 0);
}

// ============================================================ showing the model

void Logique::montreBoites() {
    for (std::size_t k = 0; k < m_personnages.size(); ++k) {
        const int indice = static_cast<int>(k);
        m_personnages[k]->setVisible(indice < m_modele.nombreBoites() &&
                                     m_modele.boiteVisible(indice));
    }
}

void Logique::montrePointeurs() {
    for (int s = 0; s < kNombreScenes; ++s) {
        m_fonds[static_cast<std::size_t>(s)]->setPointeurVisible(m_modele.cibleAllumee(s));
    }
}

void Logique::montreMarques(int derniere) {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const auto indice = static_cast<std::size_t>(i - 1);
        auto* image = m_imagesValide[indice];
        const Marque marque = i <= derniere ? m_modele.marque(i) : Marque::Aucune;
        // The blink comes back every 300 ms: load a mark's picture only when it changes.
        if (marque != m_marquesMontrees[indice]) {
            m_marquesMontrees[indice] = marque;
            if (marque == Marque::Aucune) {
                image->clear();
            } else {
                image->setPixmap(Fn_ImageRessource(
                    m_ressources, marque == Marque::Oui ? "oui.gif" : "non.gif", m_finesse));
            }
        }
        image->setVisible(marque == Marque::Aucune || m_modele.marqueVisible(i));
    }
}

void Logique::closeEvent(QCloseEvent* evenement) {
    // Nothing is saved on leaving: the record keeps what the last check wrote.
    m_minuterieScore.stop();
    m_timerClignote.stop();
    m_minuterieEnvois.stop();
    m_balayage.stop();
    m_minuterieVeille.stop();
    // What was still to run is dropped with the board.
    m_attenteEffet.stop();
    m_effets.clear();
    m_saisieRetenue.reset();
    QDialog::closeEvent(evenement);
}

void Logique::done(int resultat) {
    m_partie.quitte();
    QDialog::done(resultat);
}
