// One running copy per account and computer on Windows, or per session where the
// teacher set it: a second copy is refused, and a copy that crashed never blocks the
// next one. A copy is played by this very program, started again with --tient.
#include "copie_unique_windows.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <thread>

namespace {

// Holds the lock named `nom`, says so, and waits to be ended.
int TientLeVerrou(const QString& nom) {
    CopieUnique copie(nom);
    if (!copie.prend()) {
        return 3;
    }
    std::puts("pris");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::minutes(5));
    return 0;
}

} // namespace

class TestCopieUniqueWindows : public QObject {
    Q_OBJECT

private slots:
    void nomsDuVerrou() {
        const QString sid = "S-1-5-21-1-2-3-1001";
        QCOMPARE(Fn_NomMutex(PorteeVerrou::Poste, sid), "Global\\Zapelo-" + sid);
        QCOMPARE(Fn_NomMutex(PorteeVerrou::Session, sid), "Local\\Zapelo-" + sid);
        QCOMPARE(Fn_NomObjetVerrou("Global\\Zapelo-" + sid), "Global\\Zapelo-" + sid);
        QCOMPARE(Fn_NomObjetVerrou("C:\\Zapelo\\verrou"), QString("Local\\C:_Zapelo_verrou"));
        for (const PorteeVerrou portee : {PorteeVerrou::Poste, PorteeVerrou::Session}) {
            const QString parDefaut = CopieUnique::cheminVerrouParDefaut(portee);
            QVERIFY2(parDefaut.contains("Zapelo-S-1-"), qPrintable(parDefaut));
        }
    }

    void uneSeuleCopieParNom() {
        const QString nom =
            "Local\\zapelo-essai-" + QString::number(QCoreApplication::applicationPid());
        {
            CopieUnique premiere(nom);
            QVERIFY(premiere.prend());
            QVERIFY(premiere.prend());
            QVERIFY(!CopieUnique(nom).prend());
            QVERIFY(CopieUnique(nom + "-autre").prend());
        }
        QVERIFY(CopieUnique(nom).prend());
        QVERIFY(CopieUnique(QString()).prend());
    }

    void uneCopieArreteeNeBloquePas() {
        const QString nom =
            "Local\\zapelo-essai-arret-" + QString::number(QCoreApplication::applicationPid());
        QProcess autre;
        autre.start(QCoreApplication::applicationFilePath(), {"--tient", nom});
        QVERIFY(autre.waitForReadyRead(30000));
        QCOMPARE(autre.readAllStandardOutput().trimmed(), QByteArray("pris"));
        QVERIFY(!CopieUnique(nom).prend());
        // Ended as a crash ends it: no destructor runs.
        autre.kill();
        QVERIFY(autre.waitForFinished(30000));
        QVERIFY(CopieUnique(nom).prend());
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--tient") {
        return TientLeVerrou(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication application(argc, argv);
    TestCopieUniqueWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_copie_unique_windows.moc"
