// The board's score digits.
#include "score_plateau.hpp"

#include "polices_qt.hpp"

#include <QLabel>

namespace {

// Black at rest, green for a passed level, red for points lost.
const QColor kScoreAuRepos(0, 0, 0);
const QColor kScoreGagne(0, 128, 0);
const QColor kScorePerdu(255, 0, 0);

} // namespace

ScorePlateau::ScorePlateau(QWidget* toile) : QObject(toile) {
    const Zone& premier = kDisposition.chiffre;
    // Six labels are spaced by pasChiffres from the first digit's zone; for example, digit i = 2
    // stands at x + 2 × pasChiffres.
    for (std::size_t i = 0; i < m_chiffres.size(); ++i) {
        // Named before its first text: a screen reader's view of it is made then.
        auto* chiffre = new QLabel(toile);
        chiffre->setObjectName(QStringLiteral("etiq_score(%1)").arg(i + 1));
        chiffre->setText(QStringLiteral("0"));
        chiffre->setGeometry(premier.x + kDisposition.pasChiffres * static_cast<int>(i), premier.y,
                             premier.largeur, premier.hauteur);
        chiffre->setAlignment(Qt::AlignCenter);
        chiffre->setFont(Fn_PoliceArial(21.75, true));
        // A hint's cost rolls over the row: a click there still reaches the character.
        chiffre->setAttribute(Qt::WA_TransparentForMouseEvents);
        chiffre->hide();
        m_chiffres[i] = chiffre;
    }
    colorie(kScoreAuRepos);
    // Each timer tick, every 100 ms, moves the roll one step.
    m_minuterie.setInterval(100);
    connect(&m_minuterie, &QTimer::timeout, this, &ScorePlateau::avance);
}

void ScorePlateau::affiche(std::int32_t score, bool visible) {
    // The digits are set at once, but a running timer is not stopped, so a roll still under way
    // steps on from these cases toward its target.
    m_cases = Fn_AffichageScore(score);
    montreCases();
    place(kDisposition.chiffre);
    for (auto* chiffre : m_chiffres) {
        chiffre->setVisible(visible);
    }
    if (!visible) {
        // Hidden digits go back to black so that the next showing starts at rest.
        colorie(kScoreAuRepos);
    }
}

void ScorePlateau::roule(std::int32_t score, bool gagne) {
    m_cible = score;
    colorie(gagne ? kScoreGagne : kScorePerdu);
    // The roll starts from whatever m_cases holds now and moves one step per tick.
    m_minuterie.start();
}

void ScorePlateau::rouleCout(std::int32_t avant, std::int32_t score) {
    // Digits already on screen keep their value and place, so the cost rolls on from them.
    if (!m_chiffres[0]->isVisible()) {
        m_cases = Fn_AffichageScore(avant);
        montreCases();
        place(kDisposition.chiffreAuDessusDeLaRangee);
    }
    for (auto* chiffre : m_chiffres) {
        chiffre->show();
        // Raised over the character boxes that the cost rolls across.
        chiffre->raise();
    }
    roule(score, false);
}

void ScorePlateau::place(const Zone& premier) {
    for (std::size_t i = 0; i < m_chiffres.size(); ++i) {
        m_chiffres[i]->move(premier.x + kDisposition.pasChiffres * static_cast<int>(i), premier.y);
    }
}

void ScorePlateau::colorie(const QColor& couleur) {
    const QString style =
        QStringLiteral("QLabel { background: %1; color: white; }").arg(couleur.name());
    for (auto* chiffre : m_chiffres) {
        chiffre->setStyleSheet(style);
    }
}

void ScorePlateau::montreCases() {
    for (std::size_t i = 0; i < m_chiffres.size(); ++i) {
        // Each case holds one character, which becomes that digit's text.
        m_chiffres[i]->setText(QString(QLatin1Char(m_cases[i])));
    }
}

void ScorePlateau::avance() {
    // While the step function reports movement, the new cases are shown; once it returns false,
    // the timer stops and the end is signalled.
    if (Fn_AvanceRoulement(m_cases, m_cible)) {
        montreCases();
        return;
    }
    m_minuterie.stop();
    emit roulementFini();
}
