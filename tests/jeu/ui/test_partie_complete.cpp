// The whole game played through its real windows, as a pupil would with the mouse:
// a name added in the roster, the 88 levels of the delivered catalogue solved one
// after the other (every tenth first answered wrong, then mended), the results
// window after the last roll, and the roster sending the finished player straight
// to the results. The sound layer is the silent one with the real waits, shortened.
#include "catalogue.hpp"
#include "choix_eleve.hpp"
#include "liste_fiches.hpp"
#include "dossier_classe_de_test.hpp"
#include "doubles_fenetres.hpp"
#include "dossiers_de_test.hpp"
#include "fenetres_jeu.hpp"
#include "horloge_de_test.hpp"
#include "fichier_code.hpp"
#include "fiche_joueur.hpp"
#include "jugement.hpp"
#include "logique.hpp"
#include "pilote_plateau.hpp"
#include "regles_plateau.hpp"
#include "solveur.hpp"
#include "son_muet.hpp"
#include "texte_balise.hpp"
#include "texte_qt.hpp"
#include "vues_plateau.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

const QString kNom = QStringLiteral("Zoé");
// The record the roster makes for that name.
const std::string kFiche = "zoe.txt";

// A failed check inside a helper returns from the helper only; the caller stops too.
#define ARRETE_SI_ECHEC()                                                                          \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Two scenes of the same height whose characters may swap places: the swap
// keeps every character at its own height, so the board accepts it, and the
// level having one solution, the swapped placement breaks some line.
std::pair<std::size_t, std::size_t> Fn_EchangeLegal(const std::vector<int>& scenes) {
    for (std::size_t a = 0; a < scenes.size(); ++a) {
        for (std::size_t b = a + 1; b < scenes.size(); ++b) {
            if (Fn_EtageDeScene(scenes[a]) == Fn_EtageDeScene(scenes[b])) {
                return {a, b};
            }
        }
    }
    return {0, 0};
}

} // namespace

class TestPartieComplete : public QObject {
    Q_OBJECT

    std::unique_ptr<DossiersDeTest> m_dossiers;
    MessagesEnregistres m_messages;
    std::unique_ptr<LecteurSonMuet> m_son;
    Logique* m_plateau = nullptr;
    std::int32_t m_scoreAttendu = 0;
    int m_essaisRates = 0;
    QString m_champion;

    // ---- the board, driven with the mouse

    std::unique_ptr<PilotePlateau> m_pilote;

    const ModelePlateau& modele() const { return m_plateau->partie().modele(); }
    QPushButton* bouton(const char* nom) { return m_pilote->bouton(nom); }

    void pose(char lettre, int s) {
        const int k = modele().Fn_IndicePersonnage(lettre);
        QVERIFY2(m_pilote->boite(k)->isVisible(),
                 qPrintable(QStringLiteral("%1 is not in the row").arg(lettre)));
        m_pilote->choisis(lettre);
        QCOMPARE(modele().personnageChoisi(), k);
        m_pilote->survole(s);
        QVERIFY(m_pilote->scene(s)->pointeurVisible());
        m_pilote->clique(s);
        QCOMPARE(modele().etatScene(s), k);
    }
    void poseTout(const std::string& placement, const std::vector<int>& scenes) {
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            pose(placement[i], scenes[i]);
            ARRETE_SI_ECHEC();
        }
        QCOMPARE(modele().chaine(), placement);
        QVERIFY(bouton("Btn_Vérifier")->isVisible());
    }
    void verifie() { m_pilote->verifie(); }
    void clique(int s) { m_pilote->clique(s); }

    std::string fiche() const { return m_dossiers->fiche(kFiche); }
    void ficheVaut(int courant, std::int32_t score) {
        const std::string texte = fiche();
        QCOMPARE(Fn_LitCle(kCleCourant, texte), std::to_string(courant));
        QCOMPARE(Fn_LitCle(kCleScore, texte), std::to_string(score));
        QCOMPARE(Fn_VersQString(Fn_LitCle(kCleNom, texte)), kNom);
    }
    int marquesFausses() const {
        int n = 0;
        for (int i = 1; i <= kLignesParFiche; ++i) {
            n += modele().marque(i) == Marque::Non ? 1 : 0;
        }
        return n;
    }

    // A wrong answer first: two characters of one height swapped, checked, then
    // both taken back and put where they belong.
    void ratepuisCorrige(int n, const std::string& solution, const std::vector<int>& scenes,
                         const std::string& script) {
        const auto [a, b] = Fn_EchangeLegal(scenes);
        QVERIFY2(a != b, "no two scenes of one height");
        std::string faux = solution;
        std::swap(faux[a], faux[b]);
        poseTout(faux, scenes);
        ARRETE_SI_ECHEC();

        int lignesFausses = 0;
        for (const Verdict verdict : Fn_JugeScript(faux, Fn_ScriptNiveau(script))) {
            lignesFausses += verdict == Verdict::Faux ? 1 : 0;
        }
        QVERIFY(lignesFausses >= 1);
        verifie();
        QCOMPARE(m_plateau->partie().nbErreurs(), lignesFausses);
        QCOMPARE(marquesFausses(), lignesFausses);
        m_scoreAttendu -= 7 * n * lignesFausses;
        ficheVaut(n, m_scoreAttendu);
        ARRETE_SI_ECHEC();
        QCOMPARE(m_plateau->partie().progression().courant, Niveau(n));
        QVERIFY(!bouton("Btn_Commencer")->isVisible());
        ++m_essaisRates;

        // No pick: a press takes back whoever stands there, and clears the marks.
        clique(scenes[a]);
        clique(scenes[b]);
        QCOMPARE(modele().etatScene(scenes[a]), kSceneLibre);
        QCOMPARE(modele().etatScene(scenes[b]), kSceneLibre);
        QCOMPARE(marquesFausses(), 0);
        QVERIFY(!bouton("Btn_Vérifier")->isVisible());
        pose(solution[a], scenes[a]);
        ARRETE_SI_ECHEC();
        pose(solution[b], scenes[b]);
        ARRETE_SI_ECHEC();
        QCOMPARE(modele().chaine(), solution);
    }

    void joueNiveau(int n) {
        QCOMPARE(m_plateau->partie().progression().courant, Niveau(n));
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("étape n°: %1/88").arg(n)));

        const std::string script = Fn_ChargeScriptFiche(m_dossiers->chemins.ressources, n);
        const Probleme probleme = Fn_ProblemeDuScript(Fn_ScriptNiveau(script));
        const Resolution resolution = Fn_Resous(probleme, 2, 1);
        QCOMPARE(resolution.nombre, std::uint64_t(1));
        const std::string& solution = resolution.solutions.front();
        const int taille = static_cast<int>(probleme.distribution.size());
        const std::vector<int> scenes = Fn_ScenesUtiles(taille);

        QCOMPARE(modele().nombreBoites(), taille);
        for (int s = 0; s < kNombreScenes; ++s) {
            const bool utile = std::find(scenes.begin(), scenes.end(), s) != scenes.end();
            QCOMPARE(modele().etatScene(s), utile ? kSceneLibre : kSceneInterdite);
        }

        if (n % 10 == 0) {
            ratepuisCorrige(n, solution, scenes, script);
        } else {
            poseTout(solution, scenes);
        }
        ARRETE_SI_ECHEC();

        verifie();
        QCOMPARE(m_plateau->partie().nbErreurs(), 0);
        QCOMPARE(marquesFausses(), 0);
        QCOMPARE(modele().marque(1), Marque::Oui);
        m_scoreAttendu += 27 * n;
        ficheVaut(n + 1, m_scoreAttendu);
        ARRETE_SI_ECHEC();
        QCOMPARE(m_plateau->partie().progression().courant, Niveau(n + 1));
        // Suite comes with every level but the last, whose roll opens the results.
        QCOMPARE(bouton("Btn_Commencer")->isVisible(), n < kNombreNiveaux);
        QCOMPARE(bouton("Btn_Quitter")->isVisible(), n < kNombreNiveaux);
    }

    void joueLesNiveaux(QWidget* fenetre) {
        m_plateau = qobject_cast<Logique*>(fenetre);
        QVERIFY(m_plateau != nullptr);
        m_pilote = std::make_unique<PilotePlateau>(*m_plateau);
        QVERIFY(QTest::qWaitForWindowExposed(m_plateau));
        for (int n = 1; n <= kNombreNiveaux; ++n) {
            joueNiveau(n);
            if (QTest::currentTestFailed()) {
                qWarning("stopped at level %d", n);
                return;
            }
            if (n < kNombreNiveaux) {
                // Suite stops the roll and starts the next level from the record.
                QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
            }
        }

        // The results open by themselves once the last roll has settled; closing
        // them closes the board too.
        const auto resultats = SurFenetreModale(QStringLiteral("Final"), [this](QWidget* final) {
            m_champion = Fn_Enfant<QLabel>(final, QStringLiteral("Etiq_Champion"))->text();
            QTest::mouseClick(Fn_Enfant<QPushButton>(final, QStringLiteral("Btn_Quitter")),
                              Qt::LeftButton);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!m_plateau->isVisible(), 20000);
        QVERIFY(resultats->vue);
        QCOMPARE(m_pilote->chiffres(),
                 QStringLiteral("%1").arg(m_scoreAttendu, 6, 10, QLatin1Char('0')));
    }

    int sonsJoues(const char* nom) const {
        int n = 0;
        for (const auto& son : m_son->sons()) {
            n += std::filesystem::path(son.chemin).filename() == nom ? 1 : 0;
        }
        return n;
    }

private slots:
    void init() {
        m_dossiers = std::make_unique<DossiersDeTest>();
        // Real waits at a fiftieth: a line's chime still holds the check for a moment.
        m_son = std::make_unique<LecteurSonMuet>(0.02);
    }
    void cleanup() { m_dossiers.reset(); }

    void partieEntiere() {
        QElapsedTimer chrono;
        chrono.start();
        const HorlogeDeTest horloge;
        DossierClasseDeTest classe;
        FenetresJeu fenetres(*m_son, m_messages, horloge, classe, m_dossiers->chemins);
        ChoixEleve roster(m_messages, fenetres, classe, m_dossiers->chemins,
                          classe.lis(m_dossiers->chemins.bilans));
        roster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&roster));
        // The icon comes once the roster is on screen.
        QTRY_VERIFY(!roster.windowIcon().isNull());

        auto* saisie = Fn_Enfant<QLineEdit>(&roster, QStringLiteral("Saisie_Nom"));
        auto* liste = Fn_Enfant<QListWidget>(&roster, QStringLiteral("Liste_Joueurs"));
        auto* commencer = Fn_Enfant<QPushButton>(&roster, QStringLiteral("Btn_Commencer"));
        saisie->setFocus();
        for (const QChar c : kNom) {
            QTest::sendKeyEvent(QTest::Click, saisie, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::mouseClick(Fn_Enfant<QPushButton>(&roster, QStringLiteral("Btn_Ajouter")),
                          Qt::LeftButton);
        QCOMPARE(liste->count(), 1);
        QVERIFY(commencer->isEnabled());

        const auto plateau = SurFenetreModale(
            QStringLiteral("logique"), [this](QWidget* fenetre) { joueLesNiveaux(fenetre); });
        // Returns once the board has closed.
        QTest::mouseClick(commencer, Qt::LeftButton);
        m_pilote.reset();
        m_plateau = nullptr;
        QVERIFY(plateau->vue);
        ARRETE_SI_ECHEC();
        const qint64 dureePartie = chrono.elapsed();

        const QString champion =
            QStringLiteral("%1 - %2").arg(m_scoreAttendu, 6, 10, QLatin1Char('0')).arg(kNom);
        QCOMPARE(m_champion, champion);
        QCOMPARE(m_essaisRates, 8);
        // 27 points for each level's number, 7 per false line and level number.
        QVERIFY(m_scoreAttendu < 27 * 88 * 89 / 2);
        ficheVaut(kNiveauTermine, m_scoreAttendu);
        QCOMPARE(sonsJoues("b_glissad.wav"), kNombreNiveaux);
        QCOMPARE(sonsJoues("b_goiing.wav"), m_essaisRates);
        QVERIFY(m_messages.montres.empty());

        // Back in the roster, a player who has finished goes to the results.
        QCOMPARE(liste->count(), 1);
        const QRect zone = liste->visualItemRect(liste->item(0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zone.center());
        QVERIFY(commencer->isEnabled());
        QString championRoster;
        const auto resultats = SurFenetreModale(QStringLiteral("Final"), [&](QWidget* final) {
            championRoster = Fn_Enfant<QLabel>(final, QStringLiteral("Etiq_Champion"))->text();
            QTest::mouseClick(Fn_Enfant<QPushButton>(final, QStringLiteral("Btn_Quitter")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(commencer, Qt::LeftButton);
        QVERIFY(resultats->vue);
        QCOMPARE(championRoster, champion);
        ficheVaut(kNiveauTermine, m_scoreAttendu);
        QVERIFY(roster.isVisible());

        qInfo("88 levels played in %.1f s, %.1f s in all", dureePartie / 1000.0,
              chrono.elapsed() / 1000.0);
    }
};

QTEST_MAIN(TestPartieComplete)
#include "test_partie_complete.moc"
