// One running copy per user: a second copy is refused, a crashed one does not block.
#include "copie_unique.hpp"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestCopieUnique : public QObject {
    Q_OBJECT

private slots:
    void secondeCopieRefusee() {
        QTemporaryDir dossier;
        const QString verrou = dossier.filePath("zapelo.lock");
        auto premiere = std::make_unique<CopieUnique>(verrou);
        QVERIFY(premiere->prend());
        CopieUnique seconde(verrou);
        QVERIFY(!seconde.prend());
        premiere.reset();
        QVERIFY(seconde.prend());
    }

    void verrouDUneCopieTueeRepris() {
        QTemporaryDir dossier;
        const QString verrou = dossier.filePath("zapelo.lock");
        // What a copy killed with SIGKILL leaves: its process id, now gone.
        QFile fichier(verrou);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray::number(0x3FFFFFF) + "\nzapelo\n" +
                      QSysInfo::machineHostName().toUtf8() + "\n");
        fichier.close();
        CopieUnique suivante(verrou);
        QVERIFY(suivante.prend());
    }

    void verrouParUtilisateur() {
        QVERIFY(CopieUnique::Fn_CheminVerrouParDefaut().contains(QString::number(::getuid())));
    }
};

QTEST_MAIN(TestCopieUnique)
#include "test_copie_unique.moc"
