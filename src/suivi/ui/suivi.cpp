// The teacher's window on the class.
#include "suivi.hpp"

#include "acces_suivi.hpp"
#include "libelles.hpp"
#include "page_enregistree.hpp"
#include "panneau_gestion.hpp"
#include "texte_qt.hpp"
#include "vues_suivi.hpp"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

namespace {

struct ChoixTri {
    const char* libelle;
    Tri tri;
};

constexpr std::array<ChoixTri, 4> kTris{{
    {"Bloqu\xE9s d'abord", Tri::BloquesDAbord},
    {"Nom", Tri::Nom},
    {"Niveau (les moins avanc\xE9s d'abord)", Tri::Niveau},
    {"Dernier jeu (les plus anciens d'abord)", Tri::DernierJeu},
}};

// The PNG's pixels for the page's units: 192 per inch.
constexpr int kFinessePng = 2;

bool Fn_Ecrit(const QString& chemin, const QByteArray& octets) {
    return Fn_EnregistrePage(QDir::toNativeSeparators(chemin).toStdString(), octets.toStdString());
}

} // namespace

Suivi::Suivi(const Horloge& horloge, DossierClasse& dossier, std::vector<ClasseInstallee> classes,
             std::size_t choisie, const std::string& ressources, DialoguesGestion& dialogues,
             QWidget* parent)
    : QWidget(parent), m_dossier(dossier), m_horloge(horloge), m_classes(std::move(classes)) {
    setObjectName(QStringLiteral("Suivi"));
    InstalleAccesSuivi();
    m_image.troncons = Fn_Troncons(ressources);

    m_tri = new QComboBox;
    m_tri->setObjectName(QStringLiteral("Tri"));
    m_tri->setAccessibleName(QStringLiteral("Trier"));
    for (const ChoixTri& choix : kTris) {
        m_tri->addItem(Fn_VersQString(choix.libelle));
    }
    auto* pdf = new QPushButton(QStringLiteral("Enregistrer en PDF…"));
    pdf->setObjectName(QStringLiteral("Btn_Pdf"));
    auto* png = new QPushButton(QStringLiteral("Enregistrer en PNG…"));
    png->setObjectName(QStringLiteral("Btn_Png"));
    auto* aide = new QLabel(QStringLiteral("Un clic sur un élève montre son parcours ; un "
                                           "autre clic le referme."));
    aide->setForegroundRole(QPalette::PlaceholderText);
    // On two lines where the bar is short of room: the buttons stay on a netbook's
    // 1024 pixels.
    aide->setWordWrap(true);
    auto* gerer = new QPushButton(QStringLiteral("Gérer la classe…"));
    gerer->setObjectName(QStringLiteral("Btn_Gerer"));
    auto* barre = new QHBoxLayout;
    // The class shown, among the installation's: only where there are several.
    m_classe = new QComboBox;
    m_classe->setObjectName(QStringLiteral("Classe"));
    m_classe->setAccessibleName(QStringLiteral("Classe"));
    for (const auto& classe : m_classes) {
        m_classe->addItem(QString::fromStdString(classe.nom));
    }
    if (m_classes.size() > 1) {
        barre->addWidget(new QLabel(QStringLiteral("Classe :")));
        barre->addWidget(m_classe);
        barre->addSpacing(12);
    } else {
        m_classe->hide();
    }
    barre->addWidget(new QLabel(QStringLiteral("Trier :")));
    barre->addWidget(m_tri);
    barre->addSpacing(12);
    barre->addWidget(aide, 1);
    barre->addWidget(gerer);
    barre->addWidget(pdf);
    barre->addWidget(png);

    m_vue = new VueClasse;
    m_defilement = new QScrollArea;
    m_defilement->setWidget(m_vue);
    m_defilement->setWidgetResizable(true);
    for (auto* barre : {m_defilement->verticalScrollBar(), m_defilement->horizontalScrollBar()}) {
        barre->setAccessibleName(QStringLiteral("Faire défiler la classe"));
    }
    // Shown once a pupil is picked: until then the table has the window's height, and
    // a class of thirty holds in it on a screen 1080 pixels high.
    m_parcours = new VueParcours;
    m_parcours->hide();
    m_etat = new QLabel;
    m_etat->setObjectName(QStringLiteral("Etat"));
    m_etat->setWordWrap(true);
    // Apart from the state, which each reading writes again: what became of the last
    // page saved stays until the next one.
    m_enregistrement = new QLabel;
    m_enregistrement->setObjectName(QStringLiteral("Enregistrement"));
    m_enregistrement->setWordWrap(true);
    m_enregistrement->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_enregistrement->hide();

    // A window of its own, shown when asked for: the table and the path keep the
    // window's height on a netbook's 600 pixels.
    m_gestion = new PanneauGestion(dialogues, this);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(barre);
    colonne->addWidget(m_defilement, 1);
    colonne->addWidget(m_parcours);
    colonne->addWidget(m_enregistrement);
    colonne->addWidget(m_etat);
    // Smaller on a small screen: the frame's title bar stays on it.
    resize(QSize(1000, 960).boundedTo(screen()->availableGeometry().size() - QSize(0, 40)));

    connect(m_tri, &QComboBox::currentIndexChanged, this, &Suivi::montre);
    connect(m_classe, &QComboBox::currentIndexChanged, this,
            [this](int rang) { ouvreClasse(static_cast<std::size_t>(std::max(0, rang))); });
    connect(m_vue, &VueClasse::eleveChoisi, this, &Suivi::bascule);
    connect(gerer, &QPushButton::clicked, this, [this] {
        m_gestion->show();
        m_gestion->raise();
        m_gestion->activateWindow();
    });
    connect(m_gestion, &PanneauGestion::classeChangee, this, &Suivi::actualise);
    connect(pdf, &QPushButton::clicked, this, [this] { demandeExport(true); });
    connect(png, &QPushButton::clicked, this, [this] { demandeExport(false); });
    connect(&m_minuterie, &QTimer::timeout, this, &Suivi::actualise);
    connect(&m_attente, &QTimer::timeout, this, &Suivi::attendLecture);
    m_minuterie.start(kIntervalleMs);
    {
        const QSignalBlocker bloque(m_classe);
        m_classe->setCurrentIndex(static_cast<int>(choisie));
    }
    ouvreClasse(choisie);
}

void Suivi::ouvreClasse(std::size_t rang) {
    const ClasseInstallee& classe = m_classes.at(rang);
    // A reading of the class left is not waited for: its thread ends alone, and what it
    // brings back is never shown.
    m_attente.stop();
    m_lecture = {};
    m_vu = {};
    m_releve = std::make_shared<ReleveClasse>(classe.dossier, m_horloge);
    m_image.dossier = QDir::toNativeSeparators(QString::fromStdString(classe.dossier));
    m_image.selection.clear();
    m_parcours->hide();
    // The one class of an installation that declares none has no name of its own.
    setWindowTitle(classe.nom.empty() || classe.nom == kNomClasseUnique
                       ? QStringLiteral("Zapelo — suivi de la classe")
                       : QStringLiteral("Zapelo — suivi de la classe %1")
                             .arg(QString::fromStdString(classe.nom)));
    m_gestion->changeClasse(ActionsClasse(classe, m_classes, m_horloge));
    m_etat->setText(QStringLiteral("Lecture du dossier des fiches %1…").arg(m_image.dossier));
    montre();
    actualise();
}

void Suivi::actualise() {
    if (m_lecture.valid()) {
        return;
    }
    // A read that never returns on a hung share keeps its reader, not the window: the
    // future it fills never blocks on the reader's end.
    m_lecture = Fn_ReleveEnFond(m_dossier, m_releve);
    m_debutLecture = std::chrono::steady_clock::now();
    m_attente.start(kAttenteMs);
}

void Suivi::attendLecture() {
    if (m_lecture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        m_attente.stop();
        m_vu = m_lecture.get();
        montre();
        emit lu();
        return;
    }
    const auto attente = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - m_debutLecture);
    if (attente.count() >= kIntervalleMs / 1000) {
        const QString suite = m_vu.maintenant == Moment{}
                                  ? QString()
                                  : QStringLiteral(" : la fenêtre montre la dernière lecture");
        m_etat->setText(QStringLiteral("Le dossier %1 ne répond pas depuis %2 secondes (un "
                                       "partage réseau lent ?)%3.")
                            .arg(m_image.dossier)
                            .arg(attente.count())
                            .arg(suite));
    }
}

void Suivi::montre() {
    m_image.maintenant = m_vu.maintenant;
    m_image.lignes = m_vu.lignes;
    m_gestion->montreEleves(m_vu.lignes);
    Trie(m_image.lignes, kTris[static_cast<std::size_t>(std::max(0, m_tri->currentIndex()))].tri);
    m_vue->montre(&m_image);
    if (!m_image.selection.empty()) {
        choisit(m_image.selection);
    }
    // Before the first reading has come back, the state says that it is on its way.
    if (m_vu.maintenant == Moment{}) {
        return;
    }
    if (!m_vu.dossierIllisible.empty()) {
        m_etat->setText(QStringLiteral("Le dossier des fiches %1 est absent ou ne peut pas être "
                                       "lu (%2) : la classe ne peut pas être montrée. Vérifiez "
                                       "le dossier et ses droits ; il est relu toutes les %3 "
                                       "secondes.")
                            .arg(m_image.dossier, QString::fromStdString(m_vu.dossierIllisible))
                            .arg(kIntervalleMs / 1000));
        return;
    }
    QString etat = QStringLiteral("Lu à %1 dans le dossier des fiches %2 ; relu toutes les %3 "
                                  "secondes, sans rien changer.")
                       .arg(Fn_VersQString(Fn_LibelleHeure(m_image.maintenant)))
                       .arg(m_image.dossier)
                       .arg(kIntervalleMs / 1000);
    const struct {
        const std::vector<std::string>& noms;
        QString libelle;
    } laisses[] = {
        {m_vu.illisibles, QStringLiteral("Fiches illisibles, laissées de côté : %1")},
        {m_vu.journauxEtrangers,
         QStringLiteral("Journaux d'un autre compte que leur élève, laissés de côté : %1")},
        {m_vu.evenementsFuturs,
         QStringLiteral("Événements datés après la lecture, laissés de côté : %1")},
    };
    // The rules under the table, as at the foot of the page: what "bloqué" and
    // "en pause" mean, and that a break does not count.
    etat += '\n' + Fn_VersQString(Fn_LibelleRegles());
    for (const auto& laisse : laisses) {
        if (laisse.noms.empty()) {
            continue;
        }
        QStringList noms;
        for (const auto& nom : laisse.noms) {
            noms << Fn_VersQString(Fn_TexteVisible(nom));
        }
        etat += '\n' + laisse.libelle.arg(noms.join(", "));
    }
    m_etat->setText(etat);
}

void Suivi::bascule(const std::string& fichier) {
    if (fichier == m_image.selection) {
        m_image.selection.clear();
        m_parcours->hide();
        m_vue->update();
        return;
    }
    choisit(fichier);
    const auto ligne =
        std::find_if(m_image.lignes.begin(), m_image.lignes.end(),
                     [&fichier](const LigneClasse& l) { return l.fichier == fichier; });
    // The path takes room from the table: the row clicked stays in sight once laid
    // out again. Only at the click: the readings that follow leave the table where
    // the teacher scrolled it.
    const double milieu =
        kHauteurEntete +
        VueClasse::kHauteurLigne * (static_cast<double>(ligne - m_image.lignes.begin()) + 0.5);
    QTimer::singleShot(0, this, [this, milieu] {
        m_defilement->ensureVisible(0, static_cast<int>(milieu), 0,
                                    static_cast<int>(VueClasse::kHauteurLigne));
    });
}

void Suivi::choisit(const std::string& fichier) {
    m_image.selection = fichier;
    m_gestion->choisitEleve(fichier);
    const auto ligne =
        std::find_if(m_image.lignes.begin(), m_image.lignes.end(),
                     [&fichier](const LigneClasse& l) { return l.fichier == fichier; });
    if (ligne == m_image.lignes.end()) {
        m_image.selection.clear();
        m_parcours->hide();
        return;
    }
    m_parcours->montre(&m_image, *ligne, Fn_Parcours(*m_vu.evenements[fichier]));
    m_parcours->show();
    m_vue->update();
}

bool Suivi::exportePdf(const QString& chemin) {
    QBuffer octets;
    octets.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&octets);
    pdf.setTitle(windowTitle());
    pdf.setCreator(QStringLiteral("zapelo-suivi"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    QPainter peintre;
    if (!peintre.begin(&pdf)) {
        return confirme(chemin, false);
    }
    peintre.scale(pdf.width() / kPageA4.width(), pdf.height() / kPageA4.height());
    ImageClasse page = m_image;
    page.selection.clear();
    DessinePage(peintre, page);
    return confirme(chemin, peintre.end() && Fn_Ecrit(chemin, octets.data()));
}

bool Suivi::exportePng(const QString& chemin) {
    QImage image((kPageA4 * kFinessePng).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.scale(kFinessePng, kFinessePng);
    ImageClasse page = m_image;
    page.selection.clear();
    DessinePage(peintre, page);
    peintre.end();
    QBuffer octets;
    octets.open(QIODevice::WriteOnly);
    return confirme(chemin, image.save(&octets, "PNG") && Fn_Ecrit(chemin, octets.data()));
}

bool Suivi::confirme(const QString& chemin, bool ecrite) {
    const QString nom = QDir::toNativeSeparators(chemin);
    m_enregistrement->setText(ecrite ? QStringLiteral("Page enregistrée : %1").arg(nom)
                                     : QStringLiteral("Impossible d'écrire %1.").arg(nom));
    m_enregistrement->show();
    return ecrite;
}

void Suivi::demandeExport(bool pdf) {
    const QString jour = Fn_VersQString(Fn_JourIso(m_image.maintenant));
    const QString chemin = QFileDialog::getSaveFileName(
        this, pdf ? QStringLiteral("Enregistrer en PDF") : QStringLiteral("Enregistrer en PNG"),
        QDir::home().filePath(QStringLiteral("suivi-classe-%1.%2").arg(jour, pdf ? "pdf" : "png")),
        pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("PNG (*.png)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (chemin.isEmpty()) {
        return;
    }
    // The dialog's own question follows a link at the name, and asks nothing for one
    // that leads nowhere: a classmate's link would then have the teacher's file
    // written over. Only a file of the teacher's own is replaced, after asking.
    const QFileInfo choisi(chemin);
    const QString nom = QDir::toNativeSeparators(chemin);
    switch (Fn_PlacePage(choisi.absolutePath().toStdString(), choisi.fileName().toStdString())) {
    case PlacePage::Autre:
        m_enregistrement->show();
        m_enregistrement->setText(
            QStringLiteral("%1 n'est pas un de vos fichiers : il n'est pas remplacé. "
                           "Choisissez un autre nom.")
                .arg(nom));
        return;
    case PlacePage::FichierDeLEnseignant:
        if (QMessageBox::question(
                this, windowTitle(),
                QStringLiteral("%1 existe déjà. Voulez-vous le remplacer ?").arg(nom)) !=
            QMessageBox::Yes) {
            return;
        }
        break;
    case PlacePage::Libre:
        break;
    }
    if (pdf) {
        exportePdf(chemin);
    } else {
        exportePng(chemin);
    }
}
