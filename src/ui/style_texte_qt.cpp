// The text style applied to Qt's fonts and labels.
#include "style_texte_qt.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>

namespace {

// The study's spacing: 2.5 points more between letters in 14-point text.
constexpr double kEspaceLettres = 2.5 / 14;
// A space takes the letters' spacing too; this more makes the gap between two words
// grow in the proportion of the gap between two letters.
constexpr double kEspaceMots = 2 * kEspaceLettres;
constexpr double kPasAjustement = 0.95;

bool Fn_Tient(const QFont& police, const QString& texte, QRect place, int drapeaux) {
    const QRectF pris = QFontMetricsF(police).boundingRect(place, drapeaux, texte);
    return pris.width() <= place.width() && pris.height() <= place.height();
}

} // namespace

QFont Fn_PoliceLue(QFont police, const StyleTexte& style) {
    if (style.taille != 1.0) {
        police.setPointSizeF(police.pointSizeF() * style.taille);
    }
    if (style.espace) {
        // In the font's own pixels, so that each size is spaced alike.
        const double cadratin = QFontInfo(police).pixelSize();
        police.setLetterSpacing(QFont::AbsoluteSpacing, kEspaceLettres * cadratin);
        police.setWordSpacing(kEspaceMots * cadratin);
    }
    if (style.majuscules) {
        police.setCapitalization(QFont::AllUppercase);
    }
    return police;
}

QString Fn_TexteCoule(const QString& texte) {
    static const QRegularExpression kSautSeul(QStringLiteral("(?<!\n)\n(?!\n)"));
    return Fn_PonctuationTenue(QString(texte).replace(kSautSeul, QStringLiteral(" ")));
}

QString Fn_PonctuationTenue(const QString& texte) {
    static const QRegularExpression kAvantPonctuation(QStringLiteral(" ([?!:;])"));
    return QString(texte).replace(kAvantPonctuation, QStringLiteral("\u00A0\\1"));
}

QFont Fn_PoliceQuiTient(QFont police, const QString& texte, QRect place, int drapeaux) {
    while (!Fn_Tient(police, texte, place, drapeaux) &&
           police.pointSizeF() * kPasAjustement >= kPlusPetiteTaille) {
        police.setPointSizeF(police.pointSizeF() * kPasAjustement);
    }
    return police;
}

void AjusteALaPlace(QLabel* etiquette) {
    etiquette->setFont(Fn_PoliceQuiTient(
        etiquette->font(), etiquette->text(), etiquette->contentsRect(),
        int(etiquette->alignment()) | (etiquette->wordWrap() ? Qt::TextWordWrap : 0)));
}
