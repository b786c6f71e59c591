// The board window.
#include "logique.hpp"

#include "catalogue.hpp"
#include "chemins.hpp"
#include "dessin_transparent.hpp"
#include "fichiers.hpp"
#include "final.hpp"
#include "messages.hpp"
#include "regle_score.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"
#include "son_lecteur.hpp"
#include "texte_balise.hpp"
#include "texte_qt.hpp"
#include "vues_plateau.hpp"
#include "jugement.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Client area of the board; the design's positions are in pixels from its top-left.
constexpr int kLargeur = 1000;
constexpr int kHauteur = 640;

constexpr QPoint kOrigineFond0(260, 376);
constexpr int kHautBoites = 563;
constexpr int kCoteBoite = 72;
constexpr int kEcartBoites = 5;
constexpr int kCoteSymbole = 43;
constexpr int kPasLignes = 48;
constexpr int kLimiteHaut = 8;
constexpr int kLimiteHauteur = 625;

const QColor kRouge(255, 0, 0);
const QColor kVert(0, 128, 0);
const QColor kNoir(0, 0, 0);

QFont Fn_Police(double points, bool gras) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

QPushButton* Fn_BoutonImage(QWidget* parent, const QString& nom, const QString& bulle,
                            const char* image, QRect place) {
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    bouton->setGeometry(place);
    bouton->setIcon(QIcon(QString::fromStdString(Fn_CheminFichier(CheminRessources, image))));
    bouton->setIconSize(place.size() - QSize(8, 8));
    // White behind the picture through the palette: a style sheet hands the style a
    // new palette at every paint, and Qt's pixmap cache keeps one face of the button
    // per paint, several megabytes over a game.
    QPalette blanc = bouton->palette();
    blanc.setColor(QPalette::Button, Qt::white);
    bouton->setPalette(blanc);
    bouton->hide();
    return bouton;
}

std::string Fn_NomScene(int s) {
    return "fa" + std::string(s < 10 ? "0" : "") + std::to_string(s) + ".bmp";
}

} // namespace

Logique::Logique(LecteurSon& son, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_son(son), m_messages(messages) {
    setObjectName(QStringLiteral("logique"));
    setWindowTitle(QStringLiteral("Zapelo"));
    setFixedSize(kLargeur, kHauteur);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    construit();
    Place_Fond();
    Place_Validation();
    m_etiquettes = Fn_LitTexte(Fn_Ressource("etiquettes.txt"));
    commenceNiveau();
}

Logique::~Logique() = default;

std::string Logique::Fn_Ressource(const std::string& nom) const {
    return Fn_CheminFichier(CheminRessources, nom);
}

// ============================================================ load

void Logique::construit() {
    m_limite = new QFrame(this);
    m_limite->setObjectName(QStringLiteral("Limite"));
    m_limite->setGeometry(8, kLimiteHaut, 13, kLimiteHauteur);
    m_limite->setStyleSheet(QStringLiteral("border: 1px solid rgb(224, 224, 224);"));
    m_jauge = new QFrame(this);
    m_jauge->setObjectName(QStringLiteral("Jauge"));
    m_jauge->setGeometry(8, 628, 13, 5);
    m_jauge->setStyleSheet(QStringLiteral("background: rgb(0, 255, 255); border: none;"));

    m_carte = new VueCarte(this);
    m_carte->move(40, 16);
    connect(m_carte, &VueCarte::pressee, this, &Logique::ecouteLigne);
    connect(m_carte, &VueCarte::survolee, this, &Logique::nommeLigne);
    m_etiqAide = new QLabel(m_carte);
    m_etiqAide->setObjectName(QStringLiteral("Etiq_Aide"));
    m_etiqAide->setGeometry(8, 140, 145, 389);
    m_etiqAide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_etiqAide->setWordWrap(true);
    m_etiqAide->setFont(Fn_Police(12, false));
    m_etiqAide->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_etiqAide->hide();

    for (int s = 0; s < kNombreScenes; ++s) {
        auto* fond = new VueScene(s, this);
        connect(fond, &VueScene::survolee, this, &Logique::survoleScene);
        connect(fond, &VueScene::pressee, this, &Logique::presseScene);
        m_fonds[static_cast<std::size_t>(s)] = fond;
    }

    auto* premier = new VuePersonnage(0, this);
    premier->move(252, kHautBoites);
    connect(premier, &VuePersonnage::clique, this, &Logique::choisit);
    m_personnages.push_back(premier);

    m_cadreSelection = new Cadre(QColor(255, 255, 0), 3, 8, this);
    m_cadreSelection->setObjectName(QStringLiteral("Cadre_Selection"));
    m_cadreSelection->setGeometry(248, 560, 79, 79);
    m_cadreSelection->hide();

    for (int i = 1; i <= 6; ++i) {
        auto* chiffre = new QLabel(QStringLiteral("0"), this);
        chiffre->setObjectName(QStringLiteral("etiq_score(%1)").arg(i));
        chiffre->setGeometry(36 + 28 * (i - 1), 584, 25, 33);
        chiffre->setAlignment(Qt::AlignCenter);
        chiffre->setFont(Fn_Police(21.75, true));
        chiffre->hide();
        m_etiqScore[static_cast<std::size_t>(i - 1)] = chiffre;
    }
    colorieScore(kNoir);

    m_btnCommencer = Fn_BoutonImage(this, QStringLiteral("Btn_Commencer"), QStringLiteral("Suite"),
                                    "suite.gif", {544, 564, 73, 69});
    m_btnVerifier = Fn_BoutonImage(this, QStringLiteral("Btn_Vérifier"), QStringLiteral("Vérifier"),
                                   "verifier.gif", {544, 564, 73, 69});
    m_btnQuitter = Fn_BoutonImage(this, QStringLiteral("Btn_Quitter"), QStringLiteral("Quitter"),
                                  "stop.gif", {632, 564, 73, 69});
    connect(m_btnCommencer, &QPushButton::clicked, this, &Logique::commenceNiveau);
    connect(m_btnVerifier, &QPushButton::clicked, this, &Logique::verifie);
    connect(m_btnQuitter, &QPushButton::clicked, this, &QDialog::close);

    m_minuterieScore.setInterval(100);
    m_timerClignote.setInterval(300);
    connect(&m_minuterieScore, &QTimer::timeout, this, &Logique::roule);
    connect(&m_timerClignote, &QTimer::timeout, this, &Logique::clignote);
}

void Logique::Place_Fond() {
    // Scene 0 is the bottom-left one; each row of four stands above the one before.
    for (int s = 0; s < kNombreScenes; ++s) {
        m_fonds[static_cast<std::size_t>(s)]->move(kOrigineFond0.x() + (s % 4) * kCoteScene,
                                                   kOrigineFond0.y() - (s / 4) * kCoteScene);
    }
    m_modele.verrouille();
    montrePointeurs();
}

void Logique::Place_Validation() {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        auto* marque = new QLabel(this);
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
    m_modele.effaceMarques();
    montreMarques();

    ChargeCourant(Fn_CheminFichier(CheminBilans, FichierJoueur), m_progression);
    Jauger();
    setWindowTitle(QStringLiteral("Zapelo - %1 - étape n°: %2/88")
                       .arg(Fn_VersQString(m_progression.nom))
                       .arg(m_progression.courant));
    charge_fond();
    m_btnQuitter->hide();
    m_btnVerifier->hide();

    m_scriptFiche = Fn_SansBarres(Fn_ChargeScriptFiche(CheminRessources, m_progression.courant));
    Charge_Personnages();
    ConstruisFiche();
    m_modele.placeInterdits();
    afficheAide();
}

void Logique::Jauger() {
    const double hauteur = std::nearbyint(kLimiteHauteur / 88.0 * m_progression.courant);
    const int h = static_cast<int>(std::clamp(hauteur, 0.0, double(kLimiteHauteur)));
    m_jauge->setGeometry(8, kLimiteHaut + kLimiteHauteur - h, 13, h);
    m_jauge->setVisible(h > 0);
}

QImage Logique::Fn_ImageScene(int s) const {
    QImage image(QString::fromStdString(Fn_Ressource(Fn_NomScene(s))));
    if (image.isNull()) {
        image = QImage(kCoteScene, kCoteScene, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image;
}

void Logique::charge_fond() {
    m_modele.chargeFond();
    for (int s = 0; s < kNombreScenes; ++s) {
        m_fonds[static_cast<std::size_t>(s)]->setImage(Fn_ImageScene(s));
    }
    montrePointeurs();
}

void Logique::Charge_Personnages() {
    while (m_personnages.size() > 1) {
        delete m_personnages.back();
        m_personnages.pop_back();
    }
    const std::string distribution = Fn_LitCle(kCleDistribution, m_scriptFiche);
    m_modele.chargePersonnages(distribution);
    const int n = static_cast<int>(distribution.size());
    int gauche = (kLargeur - n * (kCoteBoite + kEcartBoites)) / 2;
    m_personnages[0]->move(gauche, kHautBoites);
    m_personnages[0]->hide();
    for (int k = 0; k < m_modele.nombreBoites(); ++k) {
        if (k > 0) {
            gauche += kCoteBoite + kEcartBoites;
            auto* boite = new VuePersonnage(k, this);
            boite->move(gauche, kHautBoites);
            connect(boite, &VuePersonnage::clique, this, &Logique::choisit);
            m_personnages.push_back(boite);
        }
        m_personnages[static_cast<std::size_t>(k)]->show();
        m_cadreSelection->raise();
        attendsDessin();
        peintPersonnage(k);
        attendsDessin();
    }
    m_cadreSelection->hide();
    attendsDessin();
}

void Logique::peintPersonnage(int k) {
    auto* boite = m_personnages[static_cast<std::size_t>(k)];
    boite->image().fill(Qt::white);
    const QImage rendu = Fn_RenduSurBlanc(
        QString::fromStdString(Fn_Ressource(std::string(1, m_modele.lettre(k)) + ".bmp")),
        {kCoteScene, kCoteScene});
    CopieTransparente(boite->image(), {0, 0, kCoteBoite, kCoteBoite}, rendu, {0, 0, 100, 100},
                      kBlanc);
    boite->update();
}

void Logique::ConstruisFiche() {
    int y = 5;
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const std::string valeur = Fn_LitCle(Fn_CleLigne(i), m_scriptFiche);
        if (valeur.empty()) {
            continue;
        }
        const std::string groupe = valeur.substr(0, valeur.find(' '));
        int x = 5;
        for (const char c : groupe) {
            if (Fn_EstPersonnage(c)) {
                const int k = m_modele.Fn_IndicePersonnage(c);
                CopieTransparente(m_carte->image(), {x, y, kCoteSymbole, kCoteSymbole},
                                  m_personnages[static_cast<std::size_t>(k)]->image(),
                                  {0, 0, kCoteBoite, kCoteBoite}, kBlanc);
                x += kCoteSymbole;
            } else if (Fn_EstRelation(c)) {
                const QImage symbole(
                    QString::fromStdString(Fn_Ressource(std::string(1, c) + ".bmp")));
                const int decalage =
                    static_cast<int>(std::nearbyint((kCoteSymbole - symbole.height()) / 2.0));
                CopieTransparente(m_carte->image(), {QPoint(x, y + decalage), symbole.size()},
                                  symbole, symbole.rect(), kBlanc);
                x += symbole.width();
            }
            m_carte->update();
        }
        y += kPasLignes;
    }
}

void Logique::afficheAide() {
    const QString aide = Fn_TexteAffiche(Fn_LitTexte(Fn_Ressource("aide.txt")));
    m_etiqAide->setText(QString(aide).replace(QLatin1Char('|'), QLatin1Char('\n')).trimmed());
    m_etiqAide->setVisible(m_progression.courant < 3);
}

// ============================================================ placing

void Logique::choisit(int k) {
    m_timerClignote.stop();
    auto* boite = m_personnages.at(static_cast<std::size_t>(k));
    m_cadreSelection->move(boite->x() - 4, m_cadreSelection->y());
    m_cadreSelection->show();
    m_cadreSelection->raise();
    m_modele.choisit(k);
    montreBoites();
    attendsDessin();
    m_timerClignote.start();
}

void Logique::survoleScene(int) {
    m_modele.allumeCibles();
    montrePointeurs();
}

void Logique::mouseMoveEvent(QMouseEvent* evenement) {
    m_modele.eteintCibles();
    montrePointeurs();
    QDialog::mouseMoveEvent(evenement);
}

void Logique::presseScene(int s) {
    if (m_modele.personnageChoisi() >= 0 && m_modele.cibleAllumee(s)) {
        place(s);
    } else {
        reprend(s);
    }
}

void Logique::place(int s) {
    auto* fond = m_fonds[static_cast<std::size_t>(s)];
    const int k = m_modele.personnageChoisi();
    const PointChaud decalage = m_modele.decalage();

    m_timerClignote.stop();
    attendsDessin();
    m_modele.arreteClignotementChoix();
    montreBoites();
    attendsDessin();
    for (auto* autre : m_fonds) {
        autre->setPointeurVisible(false);
    }
    attendsDessin();

    const QRgb centre = fond->image().pixel(kCoteScene / 2, kCoteScene / 2);
    const QImage propre = Fn_ImageScene(s);
    const QImage personnage = Fn_RenduSurBlanc(
        QString::fromStdString(Fn_Ressource(std::string(1, m_modele.lettre(k)) + ".bmp")),
        {kCoteScene, kCoteScene});
    const PointDeChute chute = Fn_PointDeChute(s);
    CopieTransparente(
        fond->image(),
        {chute.x - decalage.decalageX, chute.y + decalage.decalageY, kCoteCellule, kCoteCellule},
        personnage, {0, 0, kCoteCellule, kCoteCellule}, kBlanc);
    fond->update();
    attendsDessin();
    if (Fn_SceneAAvantPlan(s)) {
        CopieTransparente(fond->image(), {0, 0, kCoteScene, kCoteScene},
                          Fn_RenduSurBlanc(propre, {kCoteScene, kCoteScene}),
                          {0, 0, kCoteScene, kCoteScene}, centre);
    }
    fond->update();
    if (s == kSceneAvecPiece) {
        const QImage piece = Fn_RenduSurBlanc(QString::fromStdString(Fn_Ressource(kFichierPiece)),
                                              {kCoteScene, kCoteScene});
        CopieTransparente(fond->image(), {kPieceX, kPieceY, kPieceLargeur, kPieceHauteur}, piece,
                          {0, 0, kPieceLargeur, kPieceHauteur}, kBlanc);
        fond->update();
    }

    m_modele.clicScene(s);
    m_cadreSelection->hide();
    montreBoites();
    const bool tousPlaces = m_modele.tousPlaces();
    m_btnVerifier->setVisible(tousPlaces);
    Affiche_Score(tousPlaces);
}

void Logique::reprend(int s) {
    if (m_modele.clicScene(s) == ClicScene::Reprend) {
        m_fonds[static_cast<std::size_t>(s)]->setImage(Fn_ImageScene(s));
    }
    montreMarques();
    montreBoites();
    m_btnVerifier->hide();
    Affiche_Score(false);
}

void Logique::clignote() {
    m_modele.clignote();
    montreBoites();
    montreMarques();
}

// ============================================================ check and score

void Logique::verifie() {
    m_btnVerifier->hide();
    AnnoteCarte(m_modele.chaine());
    if (m_nbErreurs > 0) {
        m_progression.score =
            Fn_ScoreApresEchec(m_progression.score, m_nbErreurs, m_progression.courant);
        SauveCourant();
        colorieScore(kRouge);
        m_son.joue(Fn_Ressource("b_goiing.wav"), Attente::SansAttendre);
        m_minuterieScore.start();
        return;
    }
    m_modele.verrouille();
    montrePointeurs();
    while (m_personnages.size() > 1) {
        delete m_personnages.back();
        m_personnages.pop_back();
    }
    m_progression.score = Fn_ScoreApresReussite(m_progression.score, m_progression.courant);
    ++m_progression.courant;
    SauveCourant();
    colorieScore(kVert);
    m_son.joue(Fn_Ressource("b_glissad.wav"), Attente::SansAttendre);
    m_minuterieScore.start();
    if (m_progression.courant < kNombreNiveaux + 1) {
        m_btnCommencer->show();
        m_btnQuitter->show();
    }
}

void Logique::AnnoteCarte(const std::string& chaine) {
    m_nbErreurs = 0;
    const auto verdicts = Fn_JugeScript(chaine, m_scriptFiche);
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const Verdict verdict = verdicts[static_cast<std::size_t>(i - 1)];
        if (verdict == Verdict::Absent) {
            continue;
        }
        const bool vrai = verdict == Verdict::Vrai;
        m_modele.metMarque(i, vrai ? Marque::Oui : Marque::Non);
        m_nbErreurs += vrai ? 0 : 1;
        montreMarques();
        attendsDessin();
        m_son.joue(Fn_Ressource(vrai ? "Reussi.wav" : "B_CAMEL.wav"), Attente::JusquAuBout);
    }
    m_timerClignote.start();
}

void Logique::Affiche_Score(bool etat) {
    m_cases = Fn_AffichageScore(m_progression.score);
    montreCases();
    for (auto* chiffre : m_etiqScore) {
        chiffre->setVisible(etat);
    }
    if (!etat) {
        colorieScore(kNoir);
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
    if (Fn_PasDeRoulement(m_cases, m_progression.score)) {
        montreCases();
        return;
    }
    m_minuterieScore.stop();
    if (m_progression.courant == kNombreNiveaux + 1) {
        finDePartie();
    }
}

void Logique::SauveCourant() {
    const std::string chemin = Fn_CheminFichier(CheminBilans, FichierJoueur);
    const auto resultat = ::SauveCourant(chemin, m_progression);
    if (resultat.reussi) {
        return;
    }
    m_messages.affiche(
        this, QStringLiteral("Zapelo"),
        QStringLiteral("La progression n'a pas pu être enregistrée dans :\n%1\n%2\n"
                       "Le jeu continue ; préviens ton enseignant.")
            .arg(QString::fromStdString(chemin), QString::fromStdString(resultat.raison)),
        IconeMessage::Exclamation);
}

void Logique::finDePartie() {
    m_carte->efface();
    for (auto* fond : m_fonds) {
        fond->image().fill(Qt::white);
        fond->update();
    }
    m_modele.effaceMarques();
    montreMarques();
    // Opened once this tick has returned, not from inside the timer's handler.
    QTimer::singleShot(0, this, [this] {
        Final resultats(this);
        resultats.exec();
        close();
    });
}

// ============================================================ listening

std::string Logique::valeurSousPointeur(int y) const {
    const int ligne =
        static_cast<int>(std::floor(double(y) / m_carte->height() * kLignesParFiche)) + 1;
    if (ligne < 1 || ligne > kLignesParFiche) {
        return {};
    }
    return Fn_LitCle(Fn_CleLigne(ligne), m_scriptFiche);
}

void Logique::ecouteLigne(int y) {
    const std::string code = Fn_CodeLigne(valeurSousPointeur(y));
    if (code.empty()) {
        return;
    }
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        m_son.joue(Fn_Ressource(std::string(1, code[i]) + ".wav"), Attente::JusquAuBout);
    }
    const std::string dernier(1, code.back());
    const std::string finDeLigne = Fn_Ressource(dernier + "F.wav");
    m_son.joue(Fn_FichierExiste(finDeLigne) ? finDeLigne : Fn_Ressource(dernier + ".wav"),
               Attente::SansAttendre);
}

void Logique::nommeLigne(int y) {
    const std::string valeur = valeurSousPointeur(y);
    std::string bulle;
    if (!valeur.empty()) {
        for (const char c : Fn_CodeLigne(valeur)) {
            bulle += " " + Fn_LitCle("[" + std::string(1, c) + "]", m_etiquettes);
        }
    }
    m_carte->setToolTip(Fn_VersQString(bulle));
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

void Logique::montreMarques() {
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const auto indice = static_cast<std::size_t>(i - 1);
        auto* image = m_imagesValide[indice];
        const Marque marque = m_modele.marque(i);
        // The blink comes back every 300 ms: load a mark's picture only when it changes.
        if (marque != m_marquesMontrees[indice]) {
            m_marquesMontrees[indice] = marque;
            if (marque == Marque::Aucune) {
                image->clear();
            } else {
                image->setPixmap(QPixmap(QString::fromStdString(
                    Fn_Ressource(marque == Marque::Oui ? "oui.gif" : "non.gif"))));
            }
        }
        image->setVisible(marque == Marque::Aucune || m_modele.marqueVisible(i));
    }
}

void Logique::attendsDessin() {
    // Repaints run between the drawing steps; the pupil's clicks wait until the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Logique::closeEvent(QCloseEvent* evenement) {
    // Nothing is saved on leaving: the record keeps what the last check wrote.
    m_minuterieScore.stop();
    m_timerClignote.stop();
    QDialog::closeEvent(evenement);
}
