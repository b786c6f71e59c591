// The board's six score digits: black at rest where the emptied row stood, rolling
// in green or red to a new score, and a hint's cost rolling above the row while it
// still holds characters.
#pragma once

#include "geometrie_plateau.hpp"
#include "roulement_score.hpp"

#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>

class QColor;
class QLabel;
class QWidget;

class ScorePlateau : public QObject {
    Q_OBJECT
public:
    // The digits stand on `toile`, the board's surface, hidden.
    explicit ScorePlateau(QWidget* toile);

    // `score` in its place at rest, shown or not; a roll on its way is left to end.
    void affiche(std::int32_t score, bool visible);
    // Rolls from what the digits show to `score`: in green for a passed level
    // (`gagne`), in red otherwise.
    void roule(std::int32_t score, bool gagne);
    // A hint's cost: rolls down in red from `avant` to `score`, above the row when the
    // score was not shown.
    void rouleCout(std::int32_t avant, std::int32_t score);
    void arrete() { m_minuterie.stop(); }

signals:
    // The digits show the score the roll went to.
    void roulementFini();

private:
    void place(const Zone& premier);
    void colorie(const QColor& couleur);
    void montreCases();
    void avance();

    std::array<QLabel*, 6> m_chiffres{};
    CasesScore m_cases{'0', '0', '0', '0', '0', '0'};
    std::int32_t m_cible = 0;
    QTimer m_minuterie;
};
