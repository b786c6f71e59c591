// The teacher's actions on the class shown.
#include "panneau_gestion.hpp"

#include "chemins.hpp"
#include "dialogues_gestion.hpp"
#include "texte_qt.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Title of the two confirmation questions asked before a deletion and before a new year.
const QString kTitre = QStringLiteral("Gérer la classe");
// The one filter shared by the archive written and the archive read back for a restore.
const QString kFiltreArchive = QStringLiteral("Archive de classe (*.tar)");

// Qt's dialogs give paths with '/'; every path handed to ActionsClasse or shown to the teacher
// goes through here first, so it carries the platform's separators.
QString Fn_Natif(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}

// The button gets no parent here: adding it to a layout of the panel makes the panel its owner.
// Its object name lets findChild reach it by name.
QPushButton* Fn_Bouton(const char* nom, const QString& texte) {
    auto* bouton = new QPushButton(texte);
    bouton->setObjectName(QString::fromLatin1(nom));
    return bouton;
}

} // namespace

// Qt::Window makes the panel a window of its own even with a parent. m_actions stays null until
// changeClasse, and every button and box below reaches it, so changeClasse must run before the
// panel can be used.
PanneauGestion::PanneauGestion(DialoguesGestion& dialogues, QWidget* parent)
    : QWidget(parent, Qt::Window), m_dialogues(dialogues) {
    setObjectName(QStringLiteral("Gestion"));
    m_classe = new QLabel;
    m_classe->setObjectName(QStringLiteral("ClasseGeree"));
    m_classe->setWordWrap(true);
    m_classe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_eleve = new QComboBox;
    m_eleve->setObjectName(QStringLiteral("Eleve"));
    m_eleve->setAccessibleName(QStringLiteral("Élève"));
    m_eleve->setMinimumContentsLength(16);
    m_niveau = new QSpinBox;
    m_niveau->setObjectName(QStringLiteral("Niveau"));
    m_niveau->setAccessibleName(QStringLiteral("Niveau"));
    // One step per level of the 88-level track.
    m_niveau->setRange(1, 88);
    m_btnNiveau = Fn_Bouton("Btn_Niveau", QStringLiteral("Mettre à ce niveau"));
    m_btnEffacer = Fn_Bouton("Btn_Effacer", QStringLiteral("Effacer sa fiche…"));
    auto* importer = Fn_Bouton("Btn_Importer", QStringLiteral("Importer une liste…"));
    auto* archiver = Fn_Bouton("Btn_Archiver", QStringLiteral("Archiver la classe…"));
    auto* restaurer = Fn_Bouton("Btn_Restaurer", QStringLiteral("Restaurer un élève…"));
    auto* nouvelleAnnee = Fn_Bouton("Btn_NouvelleAnnee", QStringLiteral("Nouvelle année…"));
    m_indices = new QCheckBox(QStringLiteral("Les élèves peuvent prendre un indice"));
    m_indices->setObjectName(QStringLiteral("Indices"));
    m_effacement = new QCheckBox(
        QStringLiteral("Seul l'enseignant efface une fiche (la touche F8 est refusée aux élèves)"));
    m_effacement->setObjectName(QStringLiteral("EffacementEnseignant"));
    m_compteRendu = new QPlainTextEdit;
    m_compteRendu->setObjectName(QStringLiteral("CompteRendu"));
    m_compteRendu->setAccessibleName(QStringLiteral("Compte rendu de la dernière action"));
    m_compteRendu->setReadOnly(true);
    m_compteRendu->setMinimumHeight(120);
    m_compteRendu->setPlaceholderText(
        QStringLiteral("Ce que fait chaque bouton s'écrira ici, une ligne par élève."));

    auto* eleve = new QHBoxLayout;
    eleve->addWidget(new QLabel(QStringLiteral("Élève :")));
    eleve->addWidget(m_eleve);
    eleve->addWidget(new QLabel(QStringLiteral("Niveau :")));
    eleve->addWidget(m_niveau);
    eleve->addWidget(m_btnNiveau);
    eleve->addWidget(m_btnEffacer);
    eleve->addStretch();
    auto* classe = new QHBoxLayout;
    for (auto* bouton : {importer, archiver, restaurer, nouvelleAnnee}) {
        classe->addWidget(bouton);
    }
    classe->addStretch();
    auto* reglages = new QHBoxLayout;
    reglages->addWidget(m_indices);
    reglages->addWidget(m_effacement);
    reglages->addStretch();
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(m_classe);
    colonne->addLayout(eleve);
    colonne->addLayout(classe);
    colonne->addLayout(reglages);
    colonne->addWidget(m_compteRendu);

    // After a clear or a rebuild the index is -1, which disables both pupil buttons. A real pick
    // copies that pupil's level into the box: picking a pupil at level 12 shows 12, so "Mettre à
    // ce niveau" starts from where the pupil is.
    connect(m_eleve, &QComboBox::currentIndexChanged, this, [this](int rang) {
        const bool choisi = rang >= 0 && static_cast<std::size_t>(rang) < m_eleves.size();
        m_btnNiveau->setEnabled(choisi);
        m_btnEffacer->setEnabled(choisi);
        if (choisi) {
            m_niveau->setValue(m_eleves[static_cast<std::size_t>(rang)].niveau.numero());
        }
    });
    connect(m_btnNiveau, &QPushButton::clicked, this, &PanneauGestion::fixeNiveau);
    connect(m_btnEffacer, &QPushButton::clicked, this, &PanneauGestion::efface);
    connect(importer, &QPushButton::clicked, this, &PanneauGestion::importe);
    connect(archiver, &QPushButton::clicked, this, [this] { archive(false); });
    connect(restaurer, &QPushButton::clicked, this, &PanneauGestion::restaure);
    connect(nouvelleAnnee, &QPushButton::clicked, this, [this] { archive(true); });
    // A click, not a change: showing the class's settings must not write them.
    connect(m_indices, &QCheckBox::clicked, this,
            [this](bool oui) { rend(m_actions->permetIndices(oui)); });
    connect(m_effacement, &QCheckBox::clicked, this,
            [this](bool oui) { rend(m_actions->reserveEffacement(oui)); });
    // The list starts empty with no pick, and the index handler has not run yet to set these.
    m_btnNiveau->setEnabled(false);
    m_btnEffacer->setEnabled(false);
}

void PanneauGestion::changeClasse(ActionsClasse actions) {
    m_actions = std::make_unique<ActionsClasse>(std::move(actions));
    // A folder opened by its path is a class without a name, and so is the one class
    // of an installation that declares none.
    const std::string& nomClasse = m_actions->classe().nom;
    const QString nom =
        nomClasse == kNomClasseUnique ? QString() : QString::fromStdString(nomClasse);
    const QString dossier = Fn_Natif(QString::fromStdString(m_actions->classe().dossier));
    setWindowTitle(QStringLiteral("Zapelo — gérer la classe %1").arg(nom).trimmed());
    m_classe->setText(
        nom.isEmpty() ? QStringLiteral("Dossier des fiches %1").arg(dossier)
                      : QStringLiteral("Classe « %1 », dossier des fiches %2").arg(nom, dossier));
    // Emptying the list drops the former class's pupils and their pick: the pick is looked for in
    // the empty list and never found, so neither button can reach a pupil of another folder. If
    // the list was already empty, nothing changes.
    m_compteRendu->clear();
    montreEleves({});
    montreReglages();
}

// Run again after each action, which may have changed the settings; setChecked emits no click, so
// nothing is written back.
void PanneauGestion::montreReglages() {
    m_indices->setChecked(m_actions->indicesPermis());
    m_effacement->setChecked(m_actions->effacementReserve());
}

void PanneauGestion::montreEleves(const std::vector<LigneClasse>& lignes) {
    // Sorted on a copy in the locale's order. The new list is compared with the current one before
    // anything replaces it.
    std::vector<LigneClasse> eleves = lignes;
    std::sort(eleves.begin(), eleves.end(), [](const LigneClasse& a, const LigneClasse& b) {
        return Fn_VersQString(a.nom).localeAwareCompare(Fn_VersQString(b.nom)) < 0;
    });
    // Only file and name are compared: a new level alone keeps the box as it is, yet the stored
    // rows below are replaced, so the next level or deletion uses the fresh reading.
    const bool memes = std::equal(eleves.begin(), eleves.end(), m_eleves.begin(), m_eleves.end(),
                                  [](const LigneClasse& a, const LigneClasse& b) {
                                      return a.fichier == b.fichier && a.nom == b.nom;
                                  });
    // The same pupils: the list stays as it is, open or not, while the teacher uses it.
    if (memes) {
        m_eleves = std::move(eleves);
        return;
    }
    // The picked pupil is remembered by record file, so it can be found again at whatever rank the
    // new list puts it.
    const int rang = m_eleve->currentIndex();
    const std::string choisi = rang >= 0 && static_cast<std::size_t>(rang) < m_eleves.size()
                                   ? m_eleves[static_cast<std::size_t>(rang)].fichier
                                   : std::string();
    m_eleves = std::move(eleves);
    {
        // Blocked so that clearing and filling fire no index change that would be read against a
        // half-built list. The buttons are then disabled by hand, since the handler did not run.
        const QSignalBlocker bloque(m_eleve);
        m_eleve->clear();
        for (const auto& ligne : m_eleves) {
            m_eleve->addItem(Fn_VersQString(ligne.nom));
        }
        // Adding to an empty box makes its first item current; without this reset an unrelated
        // pupil would look picked.
        m_eleve->setCurrentIndex(-1);
    }
    m_btnNiveau->setEnabled(false);
    m_btnEffacer->setEnabled(false);
    // Outside the blocker, so the handler runs for a pupil still listed, enabling the buttons and
    // showing their level. If the pupil is gone, the box stays empty.
    choisitEleve(choisi);
}

// A file not in the list, the empty one included, leaves the current pick as it was.
void PanneauGestion::choisitEleve(const std::string& fichier) {
    const auto trouve =
        std::find_if(m_eleves.begin(), m_eleves.end(),
                     [&fichier](const LigneClasse& l) { return l.fichier == fichier; });
    if (trouve != m_eleves.end()) {
        m_eleve->setCurrentIndex(static_cast<int>(trouve - m_eleves.begin()));
    }
}

// Every action, failed ones too, ends here, so the table is read again even when nothing changed.
void PanneauGestion::rend(const CompteRendu& compte) {
    QStringList lignes;
    for (const auto& ligne : compte.lignes) {
        lignes << QString::fromStdString(ligne);
    }
    m_compteRendu->setPlainText(lignes.join(u'\n'));
    montreReglages();
    emit classeChangee();
}

// An empty path means the teacher gave up: nothing is imported and nothing is reported.
void PanneauGestion::importe() {
    const QString fichier = m_dialogues.fichierAOuvrir(
        this,
        QStringLiteral("Importer une liste dans %1")
            .arg(QString::fromStdString(m_actions->classe().nom)),
        QStringLiteral("Liste de classe (*.csv *.txt);;Tous les fichiers (*)"));
    if (!fichier.isEmpty()) {
        rend(m_actions->importe(Fn_Natif(fichier).toStdString()));
    }
}

void PanneauGestion::fixeNiveau() {
    // With no pick the index is -1; as an unsigned size it becomes the largest value, so this one
    // test rejects both no pick and a rank past the list.
    const auto rang = static_cast<std::size_t>(m_eleve->currentIndex());
    if (rang >= m_eleves.size()) {
        return;
    }
    rend(m_actions->fixeNiveau(m_eleves[rang].nom, m_niveau->value()));
}

void PanneauGestion::efface() {
    const auto rang = static_cast<std::size_t>(m_eleve->currentIndex());
    if (rang >= m_eleves.size()) {
        return;
    }
    // Kept by value: a reading that replaces the list while the question is open leaves this
    // pupil's name and file intact.
    const LigneClasse eleve = m_eleves[rang];
    if (!m_dialogues.confirme(this, kTitre,
                              QStringLiteral("Voulez-vous effacer la fiche et le journal de %1 ? "
                                             "Seule une archive pourra les rendre.")
                                  .arg(Fn_VersQString(eleve.nom)))) {
        return;
    }
    rend(m_actions->efface(eleve.nom, eleve.fichier));
}

// For a new year, the consequences are confirmed before the file is asked for. Giving up at either
// step does nothing, and the archive name ActionsClasse proposes can be changed.
void PanneauGestion::archive(bool nouvelleAnnee) {
    const QString classe = QString::fromStdString(m_actions->classe().nom);
    if (nouvelleAnnee &&
        !m_dialogues.confirme(
            this, kTitre,
            QStringLiteral("Nouvelle année pour %1 : la classe est d'abord archivée, puis "
                           "toutes ses fiches et journaux sont retirés du dossier. Ils ne "
                           "resteront que dans l'archive. Continuer ?")
                .arg(classe))) {
        return;
    }
    const QString chemin = m_dialogues.fichierAEnregistrer(
        this, QStringLiteral("Archiver %1").arg(classe),
        QString::fromStdString(m_actions->nomArchive()), kFiltreArchive);
    if (!chemin.isEmpty()) {
        rend(m_actions->archive(Fn_Natif(chemin).toStdString(), nouvelleAnnee));
    }
}

// Three steps: an archive file, its opening, which lists the pupils it holds, then one pupil
// chosen among them.
void PanneauGestion::restaure() {
    const QString chemin = m_dialogues.fichierAOuvrir(
        this, QStringLiteral("Restaurer un élève depuis une archive"), kFiltreArchive);
    if (chemin.isEmpty()) {
        return;
    }
    const ArchiveOuverte archive = m_actions->ouvreArchive(Fn_Natif(chemin).toStdString());
    if (!archive.erreur.empty()) {
        // A failed opening is shown like a failed action's report, and the table is read again.
        rend({false, {archive.erreur}});
        return;
    }
    QStringList noms;
    for (const auto& nom : archive.noms) {
        noms << Fn_VersQString(nom);
    }
    const int choisi = m_dialogues.choisit(
        this, QStringLiteral("Restaurer un élève"),
        QStringLiteral(
            "Quel élève remettre comme l'archive le garde ? Les autres ne changent pas."),
        noms);
    // -1 means the teacher gave up; the upper bound guards the index used on the next line.
    if (choisi < 0 || choisi >= noms.size()) {
        return;
    }
    // The names were listed in the archive's own order, so the chosen rank picks the same pupil in
    // archive.noms.
    rend(m_actions->restaure(archive, archive.noms[static_cast<std::size_t>(choisi)]));
}
