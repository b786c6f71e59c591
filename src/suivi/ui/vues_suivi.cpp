// The table of the class and a pupil's path, on screen.
#include "vues_suivi.hpp"

#include "texte_qt.hpp"

#include <QMouseEvent>
#include <QPaintEvent>

VueClasse::VueClasse(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tableau_Classe"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::PointingHandCursor);
}

void VueClasse::montre(const ImageClasse* image) {
    m_image = image;
    // The table needs the header plus one 26-pixel row per pupil and 2 more pixels, so ten pupils
    // need the header plus 262 pixels; only the pointer is kept, so the image must stay alive
    // while it is shown.
    setMinimumHeight(static_cast<int>(kHauteurEntete +
                                      kHauteurLigne * static_cast<double>(image->lignes.size())) +
                     2);
    update();
}

void VueClasse::paintEvent(QPaintEvent*) {
    // Before the first reading nothing is drawn, and only the Base-coloured background shows.
    if (m_image == nullptr) {
        return;
    }
    QPainter peintre(this);
    DessineTableau(peintre, width(), kHauteurLigne, *m_image);
}

void VueClasse::mousePressEvent(QMouseEvent* evenement) {
    if (m_image == nullptr) {
        return;
    }
    const int ligne =
        Fn_LigneSous(evenement->position().y(), kHauteurLigne, m_image->lignes.size());
    // A negative row means the press fell on no pupil's row, so nothing is emitted.
    if (ligne >= 0) {
        emit eleveChoisi(m_image->lignes[static_cast<std::size_t>(ligne)].fichier);
    }
}

VueParcours::VueParcours(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Parcours"));
    setMinimumHeight(230);
}

void VueParcours::montre(const ImageClasse* image, LigneClasse ligne,
                         std::vector<EtapeParcours> parcours) {
    m_image = image;
    // The name is read before the move below empties `ligne`.
    setAccessibleName(QStringLiteral("Parcours de %1").arg(Fn_VersQString(ligne.nom)));
    m_ligne = std::move(ligne);
    m_parcours = std::move(parcours);
    update();
}

void VueParcours::paintEvent(QPaintEvent*) {
    if (m_image == nullptr) {
        return;
    }
    QPainter peintre(this);
    DessineParcours(peintre, rect(), m_ligne, m_parcours, *m_image);
}
