// One running copy per user and computer, or per graphical session where the teacher
// set it: a second copy is refused, a crashed one or a file left by another computer
// does not block, and no other account can hold the lock.
#include "copie_unique_posix.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A uid no account of the test machine has.
constexpr uid_t kAutreCompte = 54321;

enum class Lieu { Execution, Maison, Temporaire, Aucun };

// What the fixture can do to each folder before the lock's place is chosen.
enum class Etat { Absent, Prive, OuvertAuGroupe, AutreCompte, Lien, Fichier };

QByteArray Fn_Natif(const QString& chemin) {
    return QFile::encodeName(chemin);
}

// Makes `chemin` in the given state; false when only root could.
bool Prepare(const QString& chemin, Etat etat, const QString& ailleurs) {
    switch (etat) {
    case Etat::Absent:
        return true;
    case Etat::Prive:
        return ::mkdir(Fn_Natif(chemin), 0700) == 0;
    case Etat::OuvertAuGroupe:
        return ::mkdir(Fn_Natif(chemin), 0700) == 0 && ::chmod(Fn_Natif(chemin), 0770) == 0;
    case Etat::AutreCompte:
        return ::mkdir(Fn_Natif(chemin), 0700) == 0 &&
               ::chown(Fn_Natif(chemin), kAutreCompte, kAutreCompte) == 0;
    case Etat::Lien:
        return ::mkdir(Fn_Natif(ailleurs), 0700) == 0 &&
               ::symlink(Fn_Natif(ailleurs), Fn_Natif(chemin)) == 0;
    case Etat::Fichier:
        return QFile(chemin).open(QIODevice::WriteOnly);
    }
    return false;
}

// The lock file a running copy leaves: this very process, alive.
void EcritVerrouVivant(const QString& chemin) {
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(QByteArray::number(::getpid()) + "\n" +
                  QCoreApplication::applicationName().toUtf8() + "\n" +
                  QSysInfo::machineHostName().toUtf8() + "\n");
    fichier.close();
    QVERIFY(::chown(Fn_Natif(chemin), kAutreCompte, kAutreCompte) == 0);
    QVERIFY(::chmod(Fn_Natif(chemin), 0600) == 0);
}

} // namespace

Q_DECLARE_METATYPE(Lieu)
Q_DECLARE_METATYPE(Etat)
Q_DECLARE_METATYPE(PorteeVerrou)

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

    void lieuDuVerrou_data() {
        QTest::addColumn<Etat>("execution");
        QTest::addColumn<Etat>("cache");
        QTest::addColumn<Etat>("temporaire");
        QTest::addColumn<Lieu>("attendu");
        QTest::newRow("dossier d'exécution privé")
            << Etat::Prive << Etat::Absent << Etat::Absent << Lieu::Execution;
        QTest::newRow("sans dossier d'exécution")
            << Etat::Absent << Etat::Absent << Etat::Absent << Lieu::Maison;
        QTest::newRow("dossier d'exécution ouvert au groupe")
            << Etat::OuvertAuGroupe << Etat::Absent << Etat::Absent << Lieu::Maison;
        QTest::newRow("dossier d'exécution d'un autre compte")
            << Etat::AutreCompte << Etat::Absent << Etat::Absent << Lieu::Maison;
        QTest::newRow("dossier d'exécution qui est un lien")
            << Etat::Lien << Etat::Absent << Etat::Absent << Lieu::Maison;
        QTest::newRow("cache d'un autre compte")
            << Etat::Absent << Etat::AutreCompte << Etat::Absent << Lieu::Temporaire;
        QTest::newRow("cache qui est un fichier")
            << Etat::Absent << Etat::Fichier << Etat::Absent << Lieu::Temporaire;
        QTest::newRow("dossier temporaire d'un autre compte")
            << Etat::Absent << Etat::Fichier << Etat::AutreCompte << Lieu::Aucun;
        QTest::newRow("dossier temporaire qui est un lien")
            << Etat::Absent << Etat::Fichier << Etat::Lien << Lieu::Aucun;
        QTest::newRow("dossier temporaire ouvert au groupe")
            << Etat::Absent << Etat::Fichier << Etat::OuvertAuGroupe << Lieu::Aucun;
    }
    void lieuDuVerrou() {
        QFETCH(Etat, execution);
        QFETCH(Etat, cache);
        QFETCH(Etat, temporaire);
        QFETCH(Lieu, attendu);
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        QVERIFY(dossier.mkpath("maison/.cache") && dossier.mkpath("tmp"));
        const LieuxVerrou lieux{execution == Etat::Absent ? QString() : dossier.filePath("run"),
                                dossier.filePath("maison"), dossier.filePath("tmp")};
        const QString dossierTemporaire = dossier.filePath("tmp/zapelo-%1").arg(::getuid());
        if (!Prepare(dossier.filePath("run"), execution, dossier.filePath("ailleurs1")) ||
            !Prepare(dossier.filePath("maison/.cache/zapelo"), cache,
                     dossier.filePath("ailleurs2")) ||
            !Prepare(dossierTemporaire, temporaire, dossier.filePath("ailleurs3"))) {
            QSKIP("un dossier d'un autre compte ne se fait qu'en root");
        }
        if (temporaire == Etat::AutreCompte) {
            // The lock the other account left there, its process alive.
            EcritVerrouVivant(dossierTemporaire + "/zapelo.lock");
        }

        const QString verrou = Fn_CheminVerrou(lieux, ::getuid(), QStringLiteral("zapelo.lock"));
        const QString attendus[] = {dossier.filePath("run/zapelo.lock"),
                                    dossier.filePath("maison/.cache/zapelo/zapelo.lock"),
                                    dossierTemporaire + "/zapelo.lock", QString()};
        QCOMPARE(verrou, attendus[static_cast<int>(attendu)]);
        if (verrou.isEmpty()) {
            // With no safe place the pupil still plays, unguarded.
            QVERIFY(CopieUnique(verrou).prend());
            return;
        }
        struct stat etat {};
        QCOMPARE(::lstat(Fn_Natif(QFileInfo(verrou).path()), &etat), 0);
        QCOMPARE(etat.st_uid, ::getuid());
        QCOMPARE(etat.st_mode & 077, 0u);
        QVERIFY(CopieUnique(verrou).prend());
    }

    // The lock under the guessable name of the shared temporary folder, made first
    // by another account and held, no longer keeps the pupil from playing.
    void verrouDUnAutreCompteDansLeDossierTemporaire() {
        QTemporaryDir racine;
        const QDir dossier(racine.path());
        QVERIFY(dossier.mkpath("maison") && dossier.mkpath("tmp"));
        QVERIFY(::chmod(Fn_Natif(dossier.filePath("tmp")), 01777) == 0);
        if (::geteuid() != 0) {
            QSKIP("un fichier d'un autre compte ne se fait qu'en root");
        }
        EcritVerrouVivant(dossier.filePath("tmp/zapelo-%1.lock").arg(::getuid()));
        const QString nom = Fn_NomVerrou(PorteeVerrou::Poste, QSysInfo::machineHostName(), {});
        const QString verrou = Fn_CheminVerrou(
            {QString(), dossier.filePath("maison"), dossier.filePath("tmp")}, ::getuid(), nom);
        CopieUnique copie(verrou);
        QVERIFY(copie.prend());
        QCOMPARE(verrou, dossier.filePath("maison/.cache/zapelo/") + nom);
    }

    // The lock's place comes from the account, never from the environment: a copy
    // started without XDG_RUNTIME_DIR, or with another HOME or TMPDIR, finds the lock
    // of the first and is refused.
    void lieuSansEnvironnement() {
        QTemporaryDir racine;
        const QString premier = CopieUnique::cheminVerrouParDefaut();
        const char* noms[] = {"XDG_RUNTIME_DIR", "HOME", "TMPDIR"};
        QByteArray anciens[3];
        for (int i = 0; i < 3; ++i) {
            anciens[i] = qgetenv(noms[i]);
            qputenv(noms[i], Fn_Natif(racine.path()));
        }
        const QString deplace = CopieUnique::cheminVerrouParDefaut();
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("HOME");
        const QString sansVariables = CopieUnique::cheminVerrouParDefaut();
        for (int i = 0; i < 3; ++i) {
            if (anciens[i].isNull()) {
                qunsetenv(noms[i]);
            } else {
                qputenv(noms[i], anciens[i]);
            }
        }
        QVERIFY(!premier.isEmpty());
        QCOMPARE(deplace, premier);
        QCOMPARE(sansVariables, premier);
        QVERIFY(!premier.startsWith(racine.path()));
        CopieUnique copie(premier);
        QVERIFY(copie.prend());
        QVERIFY(!CopieUnique(sansVariables).prend());
    }

    // What another computer's copy left in a home folder shared over the network, and
    // what an older lock left with a process of this computer that still runs: a file,
    // whoever wrote it, never refuses a start; only a running copy's lock does.
    void fichierLaisseNeRefusePas_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("autre poste") << QByteArray("4242\nzapelo\nposte-12\n");
        QTest::newRow("ce poste, processus vivant")
            << QByteArray::number(::getppid()) + "\nzapelo\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("vide") << QByteArray();
    }
    void fichierLaisseNeRefusePas() {
        QFETCH(QByteArray, contenu);
        QTemporaryDir dossier;
        const QString verrou = dossier.filePath("zapelo.lock");
        QFile fichier(verrou);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
        fichier.close();
        QVERIFY(::chmod(Fn_Natif(verrou), 0400) == 0);
        CopieUnique copie(verrou);
        QVERIFY(copie.prend());
        CopieUnique seconde(verrou);
        QVERIFY(!seconde.prend());
    }

    // On a terminal server, the thin clients logged in under one class account each
    // play when the teacher set it; by default, and within one session, a second copy
    // is refused. A display is one session whichever screen of it is named.
    void portees_data() {
        QTest::addColumn<PorteeVerrou>("portee");
        QTest::addColumn<bool>("deuxSessions");
        QTest::newRow("par défaut") << PorteeVerrou::Poste << false;
        QTest::newRow("par session") << PorteeVerrou::Session << true;
    }
    void portees() {
        QFETCH(PorteeVerrou, portee);
        QFETCH(bool, deuxSessions);
        QTemporaryDir racine;
        QVERIFY(::chmod(Fn_Natif(racine.path()), 0700) == 0);
        const auto verrouDe = [&](const char* session, const char* ecran) {
            const QString nom =
                Fn_NomVerrou(portee, QStringLiteral("poste-3"),
                             Fn_SessionGraphique(session, ecran, QStringLiteral("wayland-0")));
            return Fn_CheminVerrou({racine.path(), {}, {}}, ::getuid(), nom);
        };
        const QString session3 = verrouDe("3", ":10.0");
        const QString session7 = verrouDe("7", ":10.0");
        const QString ecran10 = verrouDe("", ":10.0");
        QVERIFY(session3.startsWith(racine.path() + "/"));

        CopieUnique premiere(session3);
        QVERIFY(premiere.prend());
        QCOMPARE(CopieUnique(session7).prend(), deuxSessions);
        QCOMPARE(CopieUnique(ecran10).prend(), deuxSessions);
        QVERIFY(!CopieUnique(session3).prend());
        CopieUnique ecran(ecran10);
        QCOMPARE(ecran.prend(), deuxSessions);
        for (const char* memeEcran : {":10", ":10.1"}) {
            QVERIFY2(!CopieUnique(verrouDe("", memeEcran)).prend(), memeEcran);
        }
        QCOMPARE(CopieUnique(verrouDe("", ":11.0")).prend(), deuxSessions);
    }

    void sessionGraphique() {
        const struct {
            const char *identifiant, *ecran, *wayland, *attendu;
        } cas[] = {
            {"c7", ":71.0", "wayland-0", "c7"},
            {"", ":71.0", "", ":71"},
            {"", ":71", "", ":71"},
            {"", "hote.ecole:71.2", "", "hote.ecole:71"},
            {"", "", "wayland-1", "wayland-1"},
            {"", "", "", ""},
        };
        for (const auto& c : cas) {
            QCOMPARE(Fn_SessionGraphique(c.identifiant, c.ecran, c.wayland), QString(c.attendu));
        }
    }

    void reglage() {
        QCOMPARE(Fn_PorteeVerrou("session"), PorteeVerrou::Session);
        for (const char* autre : {"", "poste", "Session", "sessions"}) {
            QCOMPARE(Fn_PorteeVerrou(autre), PorteeVerrou::Poste);
        }
    }
};

QTEST_MAIN(TestCopieUnique)
#include "test_copie_unique_posix.moc"
