// Font families resolved to installed faces.
#include "polices_qt.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace {

// A family that is not installed sends Qt through fontconfig's fallback list at
// every first use of a size and style, several milliseconds before the first paint;
// the DejaVu faces come with the game's package and look the part.
QString Fn_FamilleInstallee(const QString& voulue, const QString& remplacante) {
    // The installed families as they are, without fontconfig's aliases: an alias
    // (Arial for Liberation Sans, say) is exactly the fallback this avoids.
    return QFontDatabase::families().contains(voulue, Qt::CaseInsensitive) ? voulue : remplacante;
}

} // namespace

QFont Fn_PoliceArial(double points, bool gras, bool italique) {
    static const QString famille =
        Fn_FamilleInstallee(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    QFont police(famille);
    police.setStyleHint(QFont::SansSerif);
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setItalic(italique);
    return police;
}

QFont Fn_PoliceCourierNew(double points) {
    static const QString famille =
        Fn_FamilleInstallee(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"));
    QFont police(famille);
    police.setStyleHint(QFont::TypeWriter);
    police.setPointSizeF(points);
    return police;
}
