// Clicks and keys that reach the board while it waits for its sounds are dropped,
// never replayed once the sounds are over: a double click on Vérifier leaves the
// passed level on screen with Suite and STOP, and the next click works at once.
#include "plateau_de_test.hpp"
#include "vues_plateau.hpp"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// The board's sound player, through which the test acts once, while the board waits
// for a sound's end: the one numbered `attente` from 1.
class SonEtGeste : public LecteurSon {
public:
    explicit SonEtGeste(LecteurSon& son) : m_son(son) {}

    std::chrono::milliseconds joue(const std::string& chemin, Attente attente) override {
        if (attente == Attente::JusquAuBout && --this->attente == 0) {
            QTimer::singleShot(0, std::exchange(geste, {}));
        }
        return m_son.joue(chemin, attente);
    }

    std::function<void()> geste;
    int attente = 1;

private:
    LecteurSon& m_son;
};

} // namespace

class TestSaisiePendantLesSons : public QObject {
    Q_OBJECT

    std::unique_ptr<PlateauDeTest> m_jeu;
    std::unique_ptr<SonEtGeste> m_son;
    Logique* m_plateau = nullptr;

    void ouvre(int niveau) {
        m_jeu->joueur(niveau, 0);
        m_plateau = &m_jeu->ouvre();
    }
    // Where a control stands in the board's window, as the window system points at it.
    QPoint dansLaFenetre(QWidget* controle) const {
        return controle->mapTo(m_plateau, controle->rect().center());
    }

private slots:
    void init() {
        m_jeu = std::make_unique<PlateauDeTest>(0.2);
        m_son = std::make_unique<SonEtGeste>(m_jeu->son);
        m_jeu->lecteur = m_son.get();
    }
    void cleanup() {
        m_jeu.reset();
        m_son.reset();
    }

    // The first click of the double click starts the check; the second comes while
    // the last line's sound plays, where Suite will stand once the level is passed.
    void doubleClicSurVerifier() {
        ouvre(1);
        PilotePlateau pilote(*m_plateau);
        pilote.poseTout(Fn_SolutionDuNiveau(m_jeu->dossiers.chemins.ressources, 1));
        auto* suite = pilote.bouton("Btn_Commencer");
        QCOMPARE(suite->geometry(), pilote.bouton("Btn_Vérifier")->geometry());
        const QPoint ou = dansLaFenetre(pilote.bouton("Btn_Vérifier"));
        bool clicPendantLeSon = false;
        m_son->attente = 0;
        for (int ligne = 1; ligne <= kLignesParFiche; ++ligne) {
            m_son->attente += m_plateau->partie().groupe(ligne).empty() ? 0 : 1;
        }
        m_son->geste = [&] {
            QTest::mouseDClick(m_plateau->windowHandle(), Qt::LeftButton, {}, ou);
            clicPendantLeSon = true;
        };
        pilote.verifie();
        QVERIFY(clicPendantLeSon);
        // Anything held back would reach the board now.
        QTest::qWait(300);

        QCOMPARE(m_plateau->windowTitle(), QStringLiteral("Zapelo - Léa - étape n°: 1/88"));
        QCOMPARE(m_plateau->partie().progression().courant, Niveau(2));
        QVERIFY(suite->isVisible());
        QVERIFY(pilote.bouton("Btn_Quitter")->isVisible());

        QTest::mouseClick(m_plateau->windowHandle(), Qt::LeftButton, {}, ou);
        QCOMPARE(m_plateau->windowTitle(), QStringLiteral("Zapelo - Léa - étape n°: 2/88"));
    }

    // While a sheet line is spoken, Escape (which closes the board) and a click on
    // a character are dropped; afterwards the same click picks the character.
    void toucheEtClicPendantLEcoute() {
        ouvre(2);
        PilotePlateau pilote(*m_plateau);
        auto* carte = Fn_Enfant<VueCarte>(m_plateau, "Carte");
        const QPoint boite = dansLaFenetre(pilote.boite(0));
        m_son->geste = [&] {
            QTest::keyClick(m_plateau->windowHandle(), Qt::Key_Escape);
            QTest::mouseClick(m_plateau->windowHandle(), Qt::LeftButton, {}, boite);
        };
        QTest::mousePress(carte, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseRelease(carte, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::qWait(300);
        QVERIFY(m_plateau->isVisible());
        QCOMPARE(m_plateau->partie().modele().personnageChoisi(), -1);

        QTest::mouseClick(m_plateau->windowHandle(), Qt::LeftButton, {}, boite);
        QCOMPARE(m_plateau->partie().modele().personnageChoisi(), 0);
    }
};

QTEST_MAIN(TestSaisiePendantLesSons)
#include "test_saisie_pendant_les_sons.moc"
