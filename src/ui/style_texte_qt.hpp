// The text style a child reads with (style_texte.hpp) applied to Qt's fonts and
// labels: the composition root hands one style down, and each window applies it where
// it sets up a text.
#pragma once

#include "style_texte.hpp"

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

// `police` as the style shows it: larger, letters and words spaced, in capitals.
QFont Fn_PoliceLue(QFont police, const StyleTexte& style);

// A text laid out by the design in short lines, as one flow per paragraph (an empty
// line between two): spaced or larger, the design's breaks would cut every line twice.
// Its punctuation is held as Fn_PonctuationTenue holds it.
QString Fn_TexteCoule(const QString& texte);

// French puts a space before ? ! : and ; : that space made one that does not break, so
// that a text wrapped in its place never begins a line with one.
QString Fn_PonctuationTenue(const QString& texte);

// `police` made smaller, a step at a time, until `texte` fits `place` whole as
// `drapeaux` lay it out (Qt::TextWordWrap to wrap), down to kPlusPetiteTaille.
QFont Fn_PoliceQuiTient(QFont police, const QString& texte, QRect place, int drapeaux);

// Below this many points a text is no longer made smaller to fit: it is cut.
inline constexpr double kPlusPetiteTaille = 6;

// The label's font made smaller as Fn_PoliceQuiTient does, wrapped when the label
// wraps: a larger style never leaves a text cut at the label's edge.
void AjusteALaPlace(QLabel* etiquette);
