// The roster window.
#include "choix_eleve.hpp"

#include "acces.hpp"
#include "balayage.hpp"
#include "chemins.hpp"
#include "classe.hpp"
#include "controles.hpp"
#include "fenetres.hpp"
#include "liste_fiches.hpp"
#include "messages.hpp"
#include "polices_qt.hpp"
#include "ressources_qt.hpp"
#include "style_texte_qt.hpp"
#include "texte_qt.hpp"
#include "toile.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <future>

namespace {

const QString kTitre = QStringLiteral("Zapelo");
// The roster's own size, in its own pixels.
constexpr QSize kTaille(Px(11250), Px(7065));
// However large the style draws the names, this many of their letters stand in the
// list and in the name box.
constexpr int kLettresVues = 16;
// The control that has the focus is framed in blue, thick enough to be seen from
// the back of the room.
const QString kStyleFocus =
    QStringLiteral("%1 { border: 1px solid #808080; } %1:focus { border: 3px solid #1565c0; }");

// How often the list looks for records that came, while they come; and once the
// late ones are shown unavailable, for those that come back after all.
constexpr std::chrono::milliseconds kPasLecture{50};
constexpr std::chrono::milliseconds kPasLectureEnAttente{500};

// What the pointer resting on an entry that cannot be played says.
QString Fn_Bulle(const EntreeClasse& entree) {
    switch (entree.etat) {
    case EtatEntree::AUnAutreCompte:
        return QStringLiteral("Fiche du compte « %1 » : seul ce compte peut y jouer.")
            .arg(QString::fromStdString(entree.precision));
    case EtatEntree::Illisible:
        return QStringLiteral("Cette fiche ne peut pas être lue (%1) : appelle ton enseignant.")
            .arg(QString::fromStdString(entree.precision));
    case EtatEntree::EnAttente:
        return QStringLiteral("Cette fiche ne répond pas encore : le dossier des bilans est "
                              "peut-être bloqué. Appelle ton enseignant.");
    case EtatEntree::Jouable:
        break;
    }
    return {};
}

} // namespace

// A list entry keeps the game's own bytes and sorts as the game's lists do. One that
// cannot be played is greyed, and says why under the pointer; one that nothing can
// be done with cannot be chosen.
class EntreeJoueur : public QListWidgetItem {
public:
    explicit EntreeJoueur(const EntreeClasse& entree)
        : QListWidgetItem(Fn_VersQString(entree.entree)), m_entree(entree.entree) {
        // A screen reader says the name alone, not the file name hidden beyond the edge.
        const QString nom = Fn_VersQString(Fn_NomDeEntree(entree.entree));
        setData(Qt::AccessibleTextRole, nom);
        if (entree.etat == EtatEntree::Jouable) {
            return;
        }
        // Greyed for the eye, said in words for the ear.
        setData(Qt::AccessibleTextRole, nom + QStringLiteral(", indisponible"));
        setData(Qt::AccessibleDescriptionRole, Fn_Bulle(entree));
        setForeground(QColor(128, 128, 128));
        setToolTip(Fn_Bulle(entree));
        // An unreadable record is chosen to be told so; another account's, by the
        // teacher who may delete it.
        const bool choisie = entree.etat == EtatEntree::Illisible ||
                             (entree.etat == EtatEntree::AUnAutreCompte && entree.droits.effacer);
        if (!choisie) {
            setFlags(flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
    }
    bool operator<(const QListWidgetItem& autre) const override {
        return Classe::precede(m_entree, static_cast<const EntreeJoueur&>(autre).m_entree);
    }
    const std::string& entree() const { return m_entree; }

private:
    std::string m_entree;
};

// The name box. Its grey prompt is drawn in the interface's face: in the names'
// fixed-pitch one, "Écris ton prénom" does not fit the box and is cut.
class SaisieNom : public QLineEdit {
public:
    SaisieNom(const QString& invite, const QFont& policeInvite, QWidget* parent)
        : QLineEdit(parent), m_policeInvite(policeInvite) {
        setPlaceholderText(invite);
        // Qt draws the prompt in the box's font: it is drawn here instead.
        QPalette palette = this->palette();
        m_gris = palette.color(QPalette::PlaceholderText);
        palette.setColor(QPalette::PlaceholderText, Qt::transparent);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent* evenement) override {
        QLineEdit::paintEvent(evenement);
        if (!text().isEmpty()) {
            return;
        }
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect zone = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins())
                               .adjusted(kMargeTexte, 0, -kMargeTexte, 0);
        QPainter peintre(this);
        // Larger or spaced, the prompt is made smaller rather than cut.
        peintre.setFont(Fn_PoliceQuiTient(m_policeInvite, placeholderText(), zone, kPlaceInvite));
        peintre.setPen(m_gris);
        peintre.drawText(
            zone, kPlaceInvite,
            peintre.fontMetrics().elidedText(placeholderText(), Qt::ElideRight, zone.width()));
    }

private:
    // As QLineEdit leaves on either side of its text.
    static constexpr int kMargeTexte = 2;
    static constexpr int kPlaceInvite = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_gris;
    QFont m_policeInvite;
};

namespace {

// What the roster says of a name it has not added.
QString Fn_MessageAjout(const Ajout& ajout) {
    switch (ajout.issue) {
    case IssueAjout::Vide:
        return QStringLiteral("Le nom est vide\nÉcrivez d'abord un nom.");
    case IssueAjout::SigneInvisible:
        return QStringLiteral("Ce nom contient un signe invisible\nProposez-en un autre.");
    case IssueAjout::Crochet:
        return QStringLiteral("Un nom ne peut pas contenir [ ou ]\nProposez-en un autre.");
    case IssueAjout::SigneIntraduisible:
        return QStringLiteral("Ce nom contient un signe que Zapelo ne sait pas "
                              "écrire.\nProposez-en un autre.");
    case IssueAjout::FichierTropLong:
        return QStringLiteral("Ce nom donnerait un nom de fichier trop long pour le dossier des "
                              "bilans\nProposez-en un plus court.");
    case IssueAjout::Pris:
        return QStringLiteral("Un fichier existe déjà pour ce nom\nProposez-en un autre.");
    case IssueAjout::EcritureImpossible:
        return QStringLiteral("Le joueur n'a pas pu être enregistré dans :\n%1\n%2")
            .arg(QString::fromStdString(ajout.chemin), QString::fromStdString(ajout.raison));
    case IssueAjout::Ajoute:
        break;
    }
    return {};
}

} // namespace

ChoixEleve::ChoixEleve(Messages& messages, Fenetres& fenetres, DossierClasse& dossier,
                       const Chemins& chemins, std::unique_ptr<LectureClasse> fiches, QSize ecran,
                       QWidget* parent, StyleTexte style, std::chrono::milliseconds balayage)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_messages(messages),
      m_fenetres(fenetres), m_chemins(chemins), m_style(style), m_classe(chemins.bilans, dossier),
      m_toile(new QWidget) {
    // The message boxes opened over the roster take its style.
    setFont(Fn_PoliceLue(font(), m_style));
    m_toile->setFixedSize(kTaille);
    InstalleAccesCommun();
    // No frame around the roster: it needs only its own size.
    const double echelle = Fn_EchelleAjustee(ecran, kTaille);
    // The welcome picture is decoded on another core while the controls are made:
    // Qt's reader takes 4 to 5 ms over it, a fifth of the roster's own start.
    auto fond =
        std::async(std::launch::async,
                   [chemin = Fn_CheminImage(m_chemins.ressources, "accueil.bmp",
                                            finesse(echelle))] { return Fn_LitImage(chemin); });
    setObjectName(QStringLiteral("Choix_Elève"));
    construit();
    auto* aEchelle = new ToileAEchelle(*this, m_toile, echelle);
    // Full screen on a large screen, the welcome picture is drawn from its finer file.
    connect(aEchelle, &ToileAEchelle::echelleChangee, this, [this](double nouvelle) {
        m_fond->setPixmap(
            Fn_ImageRessource(m_chemins.ressources, "accueil.bmp", finesse(nouvelle)));
    });
    if (const auto creation =
            m_classe.prepare(std::chrono::system_clock::now(), m_chemins.reglagesIgnores.empty());
        !creation.reussi) {
        m_messages.affiche(
            this, QStringLiteral("Problème !"),
            QStringLiteral("Une erreur est survenue lors de la tentative de création de :\n%1\n%2"
                           "\n\nSans ce dossier, les élèves ne peuvent pas être enregistrés. Pour "
                           "l'enseignant : créez ce dossier et ouvrez-le en écriture aux comptes "
                           "qui jouent (le guide de l'enseignant le montre, à « Les droits du "
                           "dossier bilans »), puis relancez le jeu.")
                .arg(QString::fromStdString(creation.chemin),
                     QString::fromStdString(creation.raison)),
            IconeMessage::Exclamation);
    }
    setWindowIcon(Fn_IconeFenetre(m_chemins.ressources, "zapelo.ico", devicePixelRatioF()));
    setWindowTitle(kTitre);
    m_fond->setPixmap(QPixmap::fromImage(fond.get()));
    connect(&m_minuterieLecture, &QTimer::timeout, this, &ChoixEleve::suitLecture);
    connect(&m_minuterieRelecture, &QTimer::timeout, this, &ChoixEleve::relis);
    connect(&m_suiviRelecture, &QTimer::timeout, this, &ChoixEleve::suitRelecture);
    m_minuterieRelecture.start(kIntervalleRelecture);
    m_suiviRelecture.setInterval(kPasLectureEnAttente);
    lis(std::move(fiches), true);
    metAJourBtnScore();
    m_saisieNom->setFocus();
    if (balayage.count() > 0) {
        new Balayage(m_toile, balayage);
    }
}

int ChoixEleve::finesse(double echelle) const {
    return Fn_Finesse(screen()->devicePixelRatio() * echelle);
}

void ChoixEleve::construit() {
    m_toile->setAutoFillBackground(true);
    m_toile->setBackgroundRole(QPalette::Base);
    m_toile->installEventFilter(this);

    m_fond = new QLabel(m_toile);
    m_fond->setObjectName(QStringLiteral("Fond"));
    m_fond->setGeometry(Rect(480, 420, 10230, 5445));
    m_fond->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MasqueAuLecteur(m_fond);

    // Seen in the empty box, in grey, by a child who would not find the tool tip.
    m_saisieNom = new SaisieNom(QStringLiteral("Écris ton prénom"),
                                Fn_PoliceLue(Fn_PoliceArial(10), m_style), m_toile);
    m_saisieNom->setObjectName(QStringLiteral("Saisie_Nom"));
    m_saisieNom->setGeometry(Rect(720, 3120, 2415, 375));
    m_saisieNom->setMaxLength(static_cast<int>(Classe::kLongueurNom));
    m_saisieNom->setFont(Fn_PoliceLue(Fn_PoliceCourierNew(12), m_style));
    m_saisieNom->setToolTip(QStringLiteral("Saisir un nouveau joueur"));
    m_saisieNom->setAccessibleName(QStringLiteral("Écris ton prénom"));
    m_saisieNom->setStyleSheet(kStyleFocus.arg(QStringLiteral("QLineEdit")));

    m_btnAjouter = Fn_BoutonSymbole(m_toile, QStringLiteral("Btn_Ajouter"), QStringLiteral("↵"),
                                    QStringLiteral("Ajouter le nom à la liste"));
    m_btnAjouter->setGeometry(Rect(3180, 3120, 375, 375));

    m_listeJoueurs = new QListWidget(m_toile);
    m_listeJoueurs->setObjectName(QStringLiteral("Liste_Joueurs"));
    m_listeJoueurs->setAccessibleName(QStringLiteral("Les joueurs"));
    // Five names whole, the focus frame's width included, on every screen.
    m_listeJoueurs->setGeometry(Rect(720, 3600, 2835, 1560));
    m_listeJoueurs->setFont(Fn_PoliceLue(Fn_PoliceCourierNew(12), m_style));
    m_listeJoueurs->setUniformItemSizes(true);
    // The file name stands beyond the list's right edge and is never seen.
    m_listeJoueurs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listeJoueurs->setTextElideMode(Qt::ElideNone);
    m_listeJoueurs->setStyleSheet(kStyleFocus.arg(QStringLiteral("QListWidget")));

    m_btnCommencer = Fn_BoutonSymbole(m_toile, QStringLiteral("Btn_Commencer"), QStringLiteral("✔"),
                                      QStringLiteral("Commencer la partie"));
    m_btnCommencer->setGeometry(Rect(1380, 5280, 2175, 555));

    m_btnScore = Fn_BoutonSymbole(m_toile, QStringLiteral("Btn_Score"), QStringLiteral("⚑"),
                                  QStringLiteral("Scores"));
    m_btnScore->setGeometry(Rect(720, 5280, 615, 555));

    m_btnQuitter =
        Fn_BoutonSymbole(m_toile, QStringLiteral("Btn_Quitter"), QStringLiteral("☒"), QString());
    m_btnQuitter->setGeometry(Rect(10140, 420, 555, 555));
    m_btnQuitter->setAccessibleName(QStringLiteral("Quitter"));

    m_etiq = new QLabel(m_toile);
    m_etiq->setObjectName(QStringLiteral("etiq(0)"));
    m_etiq->setGeometry(Rect(420, 5940, 10275, 255));
    m_etiq->setAlignment(Qt::AlignCenter);
    m_etiq->setFont(Fn_PoliceLue(Fn_PoliceArial(9.75, false, true), m_style));
    m_etiq->setText(QStringLiteral("Zapelo, un jeu de décodage et de logique : lis les lignes "
                                   "codées et place les animaux dans les arbres."));
    faitPlaceAuxTextes();

    m_btnAjouter->setEnabled(false);
    m_btnCommencer->setEnabled(false);
    m_btnScore->setEnabled(false);

    setTabOrder(m_saisieNom, m_listeJoueurs);
    setTabOrder(m_listeJoueurs, m_btnAjouter);
    setTabOrder(m_btnAjouter, m_btnCommencer);
    setTabOrder(m_btnCommencer, m_btnQuitter);
    setTabOrder(m_btnQuitter, m_btnScore);

    for (QWidget* enfant :
         {static_cast<QWidget*>(m_saisieNom), static_cast<QWidget*>(m_listeJoueurs),
          static_cast<QWidget*>(m_btnAjouter), static_cast<QWidget*>(m_btnCommencer),
          static_cast<QWidget*>(m_btnScore), static_cast<QWidget*>(m_btnQuitter)}) {
        enfant->installEventFilter(this);
    }

    connect(m_saisieNom, &QLineEdit::textChanged, this,
            [this](const QString& texte) { m_btnAjouter->setEnabled(!texte.isEmpty()); });
    connect(m_listeJoueurs, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* courant) {
                if (courant != nullptr && (courant->flags() & Qt::ItemIsEnabled)) {
                    m_btnCommencer->setEnabled(true);
                }
            });
    connect(m_listeJoueurs, &QListWidget::itemDoubleClicked, this, &ChoixEleve::commence);
    connect(m_btnAjouter, &QPushButton::clicked, this, &ChoixEleve::ajoute);
    connect(m_btnCommencer, &QPushButton::clicked, this, &ChoixEleve::commence);
    connect(m_btnScore, &QPushButton::clicked, this, &ChoixEleve::montreScores);
    connect(m_btnQuitter, &QPushButton::clicked, this, &QWidget::close);
}

// Larger or spaced, the names need more room: the name box and the list widen over
// the picture's sky, what stands under the box goes down as much as it grows, and
// the line at the bottom may take two lines. In the design's style nothing moves.
void ChoixEleve::faitPlaceAuxTextes() {
    const QFontMetrics dessin(Fn_PoliceCourierNew(12));
    const QFontMetrics lue(m_listeJoueurs->font());
    const QString lettres(kLettresVues, QLatin1Char('M'));
    // The list's frame, at its thickest with the focus, and the item's margins.
    constexpr int kBords = 10;
    const int elargi =
        std::max(0, lue.horizontalAdvance(lettres) + kBords - m_listeJoueurs->width());
    const int abaisse = std::max(0, lue.height() - dessin.height());
    m_saisieNom->setGeometry(m_saisieNom->geometry().adjusted(0, 0, elargi, abaisse));
    m_btnAjouter->setGeometry(
        m_btnAjouter->geometry().translated(elargi, 0).adjusted(0, 0, 0, abaisse));
    m_listeJoueurs->setGeometry(
        m_listeJoueurs->geometry().translated(0, abaisse).adjusted(0, 0, elargi, 0));
    m_btnCommencer->setGeometry(
        m_btnCommencer->geometry().translated(0, abaisse).adjusted(0, 0, elargi, 0));
    m_btnScore->move(m_btnScore->pos() + QPoint(0, abaisse));
    if (m_style == StyleTexte{}) {
        return;
    }
    // Down to the frame's lower edge.
    const QRect cadre = Rect(60, 180, 11055, 6735);
    m_etiq->setWordWrap(true);
    m_etiq->setGeometry(m_etiq->geometry().left(), m_etiq->geometry().top() + abaisse,
                        m_etiq->width(), cadre.bottom() - 4 - m_etiq->geometry().top() - abaisse);
    AjusteALaPlace(m_etiq);
}

// The thin rounded frame around the roster, drawn on the surface under every control.
void ChoixEleve::peintCadre() {
    QPainter peintre(m_toile);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(palette().color(QPalette::WindowText), 1));
    peintre.drawRoundedRect(QRectF(Rect(60, 180, 11055, 6735)).adjusted(0.5, 0.5, -0.5, -0.5), 12,
                            12);
}

void ChoixEleve::Chargejoueurs() {
    lis(m_classe.lisEnFond(), false);
}

void ChoixEleve::lis(std::unique_ptr<LectureClasse> fiches, bool demarrage) {
    // A reading behind the list began before this one: what it found is older.
    m_relecture.reset();
    m_suiviRelecture.stop();
    m_listeJoueurs->clear();
    m_enAttente.clear();
    m_ajoutes.clear();
    m_btnCommencer->setEnabled(false);
    m_lecture = std::move(fiches);
    m_debutLecture = std::chrono::steady_clock::now();
    m_lectureDuDemarrage = demarrage;
    m_lecture->attends(kAttenteListe);
    m_minuterieLecture.start(kPasLecture);
    suitLecture();
    m_listeJoueurs->setCurrentItem(nullptr);
}

void ChoixEleve::suitLecture() {
    auto arrivees = m_classe.entrees(m_lecture->arrivees());
    // A name added while a share held the folder's listing back is listed already.
    std::erase_if(arrivees, [this](const EntreeClasse& arrivee) {
        return m_ajoutes.contains(Fn_FichierDeEntree(arrivee.entree));
    });
    for (const auto& arrivee : arrivees) {
        if (const auto attendue = m_enAttente.find(Fn_FichierDeEntree(arrivee.entree));
            attendue != m_enAttente.end()) {
            delete attendue->second;
            m_enAttente.erase(attendue);
        }
    }
    ajouteEntrees(arrivees, true);
    if (m_lecture->finie()) {
        m_minuterieLecture.stop();
    } else if (std::chrono::steady_clock::now() - m_debutLecture >= Classe::kDelaiLecture) {
        std::vector<EntreeClasse> enAttente;
        for (const auto& fichier : m_lecture->enAttente()) {
            if (!m_enAttente.contains(fichier)) {
                enAttente.push_back(m_classe.entreeEnAttente(fichier));
            }
        }
        ajouteEntrees(enAttente, false);
        m_minuterieLecture.setInterval(kPasLectureEnAttente);
    }
    // The start's records that come late count as the start's.
    if (m_lectureDuDemarrage && !arrivees.empty()) {
        metAJourBtnScore();
    }
}

void ChoixEleve::relis() {
    if (m_relecture || !m_lecture->finie() || !isVisible()) {
        return;
    }
    m_relecture = m_classe.lisEnFond();
    m_relus.clear();
    m_suiviRelecture.start();
}

void ChoixEleve::suitRelecture() {
    std::set<std::string> listes;
    for (int i = 0; i < m_listeJoueurs->count(); ++i) {
        listes.insert(Fn_FichierDeEntree(
            static_cast<const EntreeJoueur*>(m_listeJoueurs->item(i))->entree()));
    }
    auto arrivees = m_classe.entrees(m_relecture->arrivees());
    std::erase_if(arrivees, [&](const EntreeClasse& arrivee) {
        const std::string fichier = Fn_FichierDeEntree(arrivee.entree);
        m_relus.insert(fichier);
        return listes.contains(fichier);
    });
    ajouteEntrees(arrivees, false);
    // A record that hangs keeps the reading, and nothing is dropped on its word.
    if (!m_relecture->finie()) {
        return;
    }
    m_suiviRelecture.stop();
    m_relecture.reset();
    for (int i = m_listeJoueurs->count() - 1; i >= 0; --i) {
        auto* item = static_cast<EntreeJoueur*>(m_listeJoueurs->item(i));
        const std::string fichier = Fn_FichierDeEntree(item->entree());
        if (m_relus.contains(fichier) || m_enAttente.contains(fichier) ||
            m_ajoutes.contains(fichier)) {
            continue;
        }
        // Deleted from another computer. Were it the name chosen, the list would
        // choose the next one by itself: nothing stays chosen instead.
        if (item == m_listeJoueurs->currentItem()) {
            m_listeJoueurs->setCurrentItem(nullptr);
            m_btnCommencer->setEnabled(false);
        }
        delete item;
    }
    metAJourBtnScore();
}

void ChoixEleve::ajouteEntrees(const std::vector<EntreeClasse>& entrees, bool enOrdre) {
    // Into an empty list, entries already in its order go in as they are, with no
    // comparison each; sorted insertion stays on for those that come later.
    m_listeJoueurs->setSortingEnabled(!enOrdre || m_listeJoueurs->count() > 0);
    for (const auto& entree : entrees) {
        auto* item = new EntreeJoueur(entree);
        m_listeJoueurs->addItem(item);
        if (entree.etat == EtatEntree::EnAttente) {
            m_enAttente[Fn_FichierDeEntree(entree.entree)] = item;
        }
    }
    m_listeJoueurs->setSortingEnabled(true);
}

void ChoixEleve::metAJourBtnScore() {
    m_btnScore->setEnabled(m_listeJoueurs->count() > 0);
}

std::string ChoixEleve::entreeSelectionnee() const {
    const auto* item = m_listeJoueurs->currentItem();
    if (item == nullptr || !item->isSelected() || !(item->flags() & Qt::ItemIsEnabled)) {
        return {};
    }
    return static_cast<const EntreeJoueur*>(item)->entree();
}

void ChoixEleve::ajoute() {
    const auto ajout = m_classe.ajoute(Fn_VersCp1252(m_saisieNom->text()));
    if (ajout.issue != IssueAjout::Ajoute) {
        m_messages.affiche(this, kTitre, Fn_MessageAjout(ajout),
                           ajout.issue == IssueAjout::EcritureImpossible ? IconeMessage::Exclamation
                                                                         : IconeMessage::Aucune);
        return;
    }
    m_ajoutes.insert(Fn_FichierDeEntree(ajout.entree));
    auto* item = new EntreeJoueur(EntreeClasse{ajout.entree});
    m_listeJoueurs->addItem(item);
    m_listeJoueurs->setCurrentItem(item);
    m_saisieNom->clear();
    metAJourBtnScore();
}

void ChoixEleve::commence() {
    const std::string entree = entreeSelectionnee();
    if (entree.empty()) {
        return;
    }
    const auto depart = m_classe.depart(entree);
    switch (depart.destination) {
    case Destination::Illisible:
        // The pupil is told, the roster stays, and the file is left for the teacher.
        m_messages.affiche(
            this, kTitre,
            QStringLiteral("La fiche de %1 ne peut pas être lue :\n%2\n"
                           "Appelle ton enseignant.")
                .arg(Fn_VersQString(depart.nom), QString::fromStdString(depart.precision)),
            IconeMessage::Exclamation);
        return;
    case Destination::AUnAutreCompte:
        m_messages.affiche(
            this, kTitre,
            QStringLiteral("La fiche de %1 appartient au compte « %2 » : seul ce "
                           "compte peut y jouer.")
                .arg(Fn_VersQString(depart.nom), QString::fromStdString(depart.precision)),
            IconeMessage::Aucune);
        return;
    case Destination::Resultats:
        m_fenetres.ouvreResultats(this);
        break;
    case Destination::Plateau:
        m_fenetres.ouvrePlateau(this, depart.fichier);
        break;
    }
    Chargejoueurs();
}

void ChoixEleve::montreScores() {
    // The roster steps aside while the results are shown.
    hide();
    m_fenetres.ouvreResultats(this);
    show();
}

void ChoixEleve::EffaceJoueur() {
    const std::string entree = entreeSelectionnee();
    if (entree.empty()) {
        return;
    }
    if (m_classe.effacementReserve()) {
        m_messages.affiche(this, kTitre,
                           QStringLiteral("Dans ta classe, seul ton enseignant peut effacer une "
                                          "fiche. Demande-lui."),
                           IconeMessage::Aucune);
        return;
    }
    const auto question = m_classe.questionEffacement(entree);
    const QString nom = Fn_VersQString(question.nom);
    const QString precision = QString::fromStdString(question.precision);
    switch (question.issue) {
    case IssueQuestion::Absente:
        // Deleted meanwhile from another roster: the list catches up.
        Chargejoueurs();
        return;
    case IssueQuestion::Illisible:
        m_messages.affiche(this, kTitre,
                           QStringLiteral("La fiche de %1 ne peut pas être lue :\n%2\nElle "
                                          "n'est pas effacée : vous la trouverez telle quelle "
                                          "dans le dossier des bilans (%3).")
                               .arg(nom, precision, Fn_VersQString(Fn_FichierDeEntree(entree))),
                           IconeMessage::Exclamation);
        return;
    case IssueQuestion::AUnAutreCompte:
        m_messages.affiche(this, kTitre,
                           QStringLiteral("La fiche de %1 appartient au compte « %2 » : seul ce "
                                          "compte, ou l'enseignant, peut l'effacer.")
                               .arg(nom, precision),
                           IconeMessage::Aucune);
        return;
    case IssueQuestion::Demander:
        break;
    }
    if (!m_messages.demande(this, kTitre, QStringLiteral("Voulez-vous effacer %1 ?").arg(nom))) {
        return;
    }
    if (!m_classe.efface(question, entree)) {
        m_messages.affiche(this, kTitre,
                           QStringLiteral("Le dossier des bilans a changé de place pendant la "
                                          "question : %1 n'est pas effacé.")
                               .arg(nom),
                           IconeMessage::Exclamation);
    }
    QApplication::processEvents();
    Chargejoueurs();
}

bool ChoixEleve::traiteTouche(int touche) {
    if (touche == Qt::Key_Escape) {
        close();
        return true;
    }
    if (touche == Qt::Key_F8) {
        EffaceJoueur();
        return true;
    }
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        return valide();
    }
    return false;
}

// Enter does what the pupil is at: adds the name typed, starts the pupil chosen
// in the list, or presses the button that has the focus.
bool ChoixEleve::valide() {
    // The surface's own: drawn through a view, the application's focus is the view.
    QWidget* focus = m_toile->focusWidget();
    if (focus == m_saisieNom) {
        if (m_btnAjouter->isEnabled()) {
            ajoute();
        }
        return true;
    }
    if (focus == m_listeJoueurs) {
        // The name the keyboard stands on is the pupil's choice, even before the
        // arrows have selected it.
        if (auto* item = m_listeJoueurs->currentItem()) {
            item->setSelected(true);
            commence();
        }
        return true;
    }
    if (auto* bouton = qobject_cast<QPushButton*>(focus); bouton && bouton->isEnabled()) {
        bouton->click();
        return true;
    }
    return false;
}

bool ChoixEleve::eventFilter(QObject* objet, QEvent* evenement) {
    // The window sees every key before the control that has the focus.
    if (evenement->type() == QEvent::KeyPress &&
        traiteTouche(static_cast<QKeyEvent*>(evenement)->key())) {
        return true;
    }
    if (objet == m_toile && evenement->type() == QEvent::Paint) {
        peintCadre();
    }
    return QWidget::eventFilter(objet, evenement);
}

void ChoixEleve::keyPressEvent(QKeyEvent* evenement) {
    if (!traiteTouche(evenement->key())) {
        QWidget::keyPressEvent(evenement);
    }
}
