// The program's folder as the start finds it before Qt exists: Qt's own answer, also
// when the game is started through a link in another folder, as the package's
// /usr/games/zapelo is, and from a folder with accents in its name.
#include "dossier_programme.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const kModeDossier = "--dossier";

// What the program at `chemin` says its folder is, started from `travail`.
QString Fn_DossierDit(const QString& chemin, const QString& travail) {
    QProcess programme;
    programme.setWorkingDirectory(travail);
    programme.start(chemin, {QString::fromLatin1(kModeDossier)});
    if (!programme.waitForFinished(20000) || programme.exitCode() != 0) {
        return QStringLiteral("(échec)");
    }
    return QString::fromUtf8(programme.readAllStandardOutput());
}

} // namespace

class TestDossierProgramme : public QObject {
    Q_OBJECT

private slots:
    void commeQt() {
        QCOMPARE(QString::fromStdString(Fn_DossierProgramme("ailleurs/programme")),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    }

    void parUnLienAilleurs() {
#ifdef Q_OS_WIN
        QSKIP("Windows starts a program by its own file, never through a link");
#endif
        QTemporaryDir ailleurs;
        QVERIFY(ailleurs.isValid());
        const QString lien = ailleurs.filePath(QStringLiteral("zapelo"));
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), lien));
        QCOMPARE(Fn_DossierDit(lien, ailleurs.path()),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    }

    // A school's folders have accents ("Élèves", "Année 2"): the name comes back whole.
    void dansUnDossierAccentue() {
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString dossier = racine.filePath(QStringLiteral("Élèves CE1 àéèçœ"));
        QVERIFY(QDir().mkpath(dossier));
        const QString copie = dossier + QLatin1Char('/') +
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copie));
        QCOMPARE(Fn_DossierDit(copie, racine.path()), QDir::toNativeSeparators(dossier));
    }
};

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kModeDossier) == 0) {
        std::fputs(Fn_DossierProgramme(argv[0]).c_str(), stdout);
        return 0;
    }
    QCoreApplication application(argc, argv);
    TestDossierProgramme test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dossier_programme.moc"
