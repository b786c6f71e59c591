// The class choice: a question and a grid of large buttons.
#include "choix_classe.hpp"

#include "balayage.hpp"
#include "style_texte_qt.hpp"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Beyond this many classes the buttons stand in two columns, so that eight still fit
// a netbook's 600 pixels.
constexpr int kClassesSurUneColonne = 4;
// The full button height, used as is when no screen size is given and as the ceiling when one is.
constexpr int kHauteurBouton = 96;
// The floor of the squeeze: past it, buttons keep this height even if the grid no longer fits the
// screen.
constexpr int kHauteurBoutonMin = 56;
constexpr int kLargeurBouton = 360;
// The question and the margins.
constexpr int kHauteurAutour = 150;

} // namespace

ChoixClasse::ChoixClasse(const std::vector<std::string>& noms, QSize ecran, QWidget* parent,
                         StyleTexte style, std::chrono::milliseconds balayage)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Choix_Classe"));
    setWindowTitle(QStringLiteral("Zapelo"));
    const int nombre = static_cast<int>(noms.size());
    const int colonnes = nombre > kClassesSurUneColonne ? 2 : 1;
    // Rows round up: 7 classes take 2 columns and (7 + 1) / 2 = 4 rows, the last one half empty.
    const int lignes = (nombre + colonnes - 1) / colonnes;
    // The height the screen leaves each row, clamped: 600 pixels and 4 rows give (600 - 150) / 4 =
    // 112, kept at 96; max(lignes, 1) avoids dividing by zero when there are no classes.
    const int hauteur = ecran.isEmpty()
                            ? kHauteurBouton
                            : std::clamp((ecran.height() - kHauteurAutour) / std::max(lignes, 1),
                                         kHauteurBoutonMin, kHauteurBouton);
    auto* grille = new QGridLayout(this);
    grille->setSpacing(16);
    grille->setContentsMargins(32, 24, 32, 32);
    auto* question = new QLabel(QStringLiteral("Choisis ta classe"), this);
    QFont police = question->font();
    police.setPointSize(24);
    police.setBold(true);
    question->setFont(Fn_PoliceLue(police, style));
    question->setAlignment(Qt::AlignCenter);
    grille->addWidget(question, 0, 0, 1, colonnes);
    // The question's font is reused; only buttons at full height get the larger size.
    police.setPointSize(hauteur >= kHauteurBouton ? 22 : 16);
    for (int i = 0; i < nombre; ++i) {
        auto* bouton = new QPushButton(QString::fromStdString(noms[i]), this);
        bouton->setObjectName(QStringLiteral("Classe_%1").arg(i + 1));
        bouton->setFont(Fn_PoliceLue(police, style));
        bouton->setMinimumSize(kLargeurBouton, hauteur);
        // With auto-default, the button that has the focus becomes QDialog's default one, so Enter
        // presses it.
        bouton->setAutoDefault(true);
        // Where the keyboard or the scan stands shows from the back of the room.
        bouton->setStyleSheet(QStringLiteral(
            "QPushButton { background: white; border: 1px solid #808080; border-radius: 6px; } "
            "QPushButton:focus { border: 4px solid #1565c0; }"));
        connect(bouton, &QPushButton::clicked, this, [this, i] { done(i + 1); });
        // Row 0 holds the question; buttons fill left to right, so with two columns the fourth (i
        // = 3) lands at row 2, column 1.
        grille->addWidget(bouton, 1 + i / colonnes, i % colonnes);
    }
    // A zero or negative pace leaves the scan off.
    if (balayage.count() > 0) {
        new Balayage(this, balayage);
    }
}

// The arrows are consumed here; every other key, Enter and Escape included, goes on to QDialog's
// handling.
void ChoixClasse::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusPreviousChild();
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(evenement);
    }
}
