// The shipped fonts, loaded where the system lacks the game's families.
#include "polices_livrees.hpp"

#include <QDir>
#include <QFontDatabase>
#include <QString>

#include <array>

namespace {

struct Remplacement {
    const char* famille;
    std::array<const char*, 3> fichiers;
};

// The faces the windows use: regular, bold and italic Arial; regular Courier New.
constexpr std::array<Remplacement, 2> kRemplacements{{
    {"Arial", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf"}},
    {"Courier New", {"DejaVuSansMono.ttf", nullptr, nullptr}},
}};

} // namespace

void ChargePolicesLivrees(const std::string& dossierPolices) {
    const QString dossier = QString::fromStdString(dossierPolices);
    // Asked before the families: the list would set up the font database early.
    if (!QDir(dossier).exists()) {
        return;
    }
    const QStringList installees = QFontDatabase::families();
    for (const Remplacement& remplacement : kRemplacements) {
        if (installees.contains(QLatin1String(remplacement.famille), Qt::CaseInsensitive)) {
            continue;
        }
        for (const char* fichier : remplacement.fichiers) {
            if (fichier) {
                // A missing file is no fault: the system's fallback draws instead.
                QFontDatabase::addApplicationFont(dossier + QLatin1String(fichier));
            }
        }
    }
}
