// Qt's own words in French.
#include "traductions.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> Fn_TraductionsQt() {
    // Sets French as the default for every QLocale built from now on, so Qt formats numbers and
    // dates in French even when the translation file below is not found.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto traduction = std::make_unique<QTranslator>();
    // Looks in Qt's translations folder for the qtbase file matching French; on failure nothing is
    // installed and the caller gets no translator.
    if (!traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(traduction.get());
    return traduction;
}
