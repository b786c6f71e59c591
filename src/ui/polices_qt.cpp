// Font families resolved to installed faces.
#include "polices_qt.hpp"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// A family that is not installed sends Qt through fontconfig's fallback list at
// every first use of a size and style, and may land on a face that is slow to load
// (an OpenType or Type 1 one: 2.5-2.8 ms against 1 ms), all before the first paint.
// The DejaVu faces come with the game's package and look the part. The list of
// installed families is read in microseconds once Qt has its font database.
QString Fn_FamilleInstallee(const QString& voulue, const QString& remplacante) {
    // The installed families as they are, without fontconfig's aliases: an alias
    // (Arial for Liberation Sans, say) is exactly the fallback this avoids.
    return QFontDatabase::families().contains(voulue, Qt::CaseInsensitive) ? voulue : remplacante;
}

} // namespace

QFont Fn_PoliceArial(double points, bool gras, bool italique) {
    QFont police(Fn_FamilleInstallee(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")));
    police.setStyleHint(QFont::SansSerif);
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setItalic(italique);
    return police;
}

QFont Fn_PoliceCourierNew(double points) {
    QFont police(
        Fn_FamilleInstallee(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")));
    police.setStyleHint(QFont::TypeWriter);
    police.setPointSizeF(points);
    return police;
}

std::jthread Fn_PolicesEnFond() {
    // Qt's own call then returns at once: fontconfig keeps one configuration for the
    // process, and is safe to set up from any thread.
    return std::jthread([] { FcInit(); });
}
