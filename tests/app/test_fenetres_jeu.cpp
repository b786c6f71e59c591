// The game's windows opened from one another: a save that a closed board left on its
// way is still followed, and told over the roster when it fails.
#include "fiche_joueur.hpp"
#include "logique.hpp"

#include "pilote_plateau.hpp"
#include "roster_de_test.hpp"

#include <QTest>

#include <filesystem>

class TestFenetresJeu : public QObject {
    Q_OBJECT

private slots:
    // Level 1 passed on a share that holds the save, the board closed at once: the
    // save fails after the board is gone (the folder removed meanwhile), and the pupil
    // back at the roster reads the design's message.
    void sauvegardeRateeApresLaFermetureDite() {
        RosterDeTest jeu;
        jeu.dossiers.ecritFiche("lea.txt", Fn_TexteNouveauJoueur("Lea"));
        jeu.ouvre();
        QTRY_COMPARE(jeu.noms(), QStringList{"Lea"});
        const auto vu = jeu.commence(QStringLiteral("Lea"), [&jeu](Logique& plateau) {
            jeu.classe.retiens();
            PilotePlateau pilote(plateau);
            pilote.poseTout(Fn_SolutionDuNiveau(jeu.dossiers.chemins.ressources, 1));
            pilote.verifie();
        });
        QVERIFY(vu.titre.endsWith(QStringLiteral("étape n°: 1/88")));
        QCOMPARE(jeu.classe.retenues(), std::size_t(2)); // the save and the journal's line
        QTest::qWait(2 * FenetresJeu::kPasEnvoisLaisses.count());
        QVERIFY(jeu.messages.montres.empty());

        const std::string& bilans = jeu.dossiers.chemins.bilans;
        std::filesystem::remove_all(bilans);
        jeu.classe.relache();
        QTRY_COMPARE(jeu.messages.montres.size(), std::size_t(1));
        const auto& message = jeu.messages.montres.front();
        QCOMPARE(message.titre, QStringLiteral("Zapelo"));
        QVERIFY2(message.texte.startsWith(
                     QStringLiteral("La progression n'a pas pu être enregistrée dans :\n%1\n")
                         .arg(QString::fromStdString(bilans + "lea.txt"))),
                 qPrintable(message.texte));
        QVERIFY(
            message.texte.endsWith(QStringLiteral("Le jeu continue ; préviens ton enseignant.")));
        QCOMPARE(message.icone, IconeMessage::Exclamation);
        // Told once.
        QTest::qWait(2 * FenetresJeu::kPasEnvoisLaisses.count());
        QCOMPARE(jeu.messages.montres.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestFenetresJeu)
#include "test_fenetres_jeu.moc"
