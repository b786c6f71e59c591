// The program's folder as the start finds it before Qt exists: Qt's own answer, also
// when the game is started through a link in another folder, as the package's
// /usr/games/zapelo is.
#include "dossier_programme.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const kModeDossier = "--dossier";

} // namespace

class TestDossierProgramme : public QObject {
    Q_OBJECT

private slots:
    void commeQt() {
        QCOMPARE(QString::fromStdString(Fn_DossierProgramme("ailleurs/programme")),
                 QCoreApplication::applicationDirPath());
    }

    void parUnLienAilleurs() {
        QTemporaryDir ailleurs;
        QVERIFY(ailleurs.isValid());
        const QString lien = ailleurs.filePath(QStringLiteral("zapelo"));
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), lien));
        QProcess programme;
        programme.setWorkingDirectory(ailleurs.path());
        programme.start(lien, {QString::fromLatin1(kModeDossier)});
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(programme.readAllStandardOutput()),
                 QCoreApplication::applicationDirPath());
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
