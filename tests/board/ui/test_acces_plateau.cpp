// The board as a screen reader reads it, on the delivered catalogue: nothing it
// reaches goes unnamed, at a level of three characters and one of twelve, placed
// or not, checked or not; the names come from the board as it stands, the keyboard
// is followed, and what changes is said on the board's status line.
#include "acces_plateau.hpp"
#include "arbre_accessible.hpp"
#include "catalogue.hpp"
#include "plateau_de_test.hpp"
#include "regles_plateau.hpp"
#include "script_niveau.hpp"
#include "texte_de_test.hpp"
#include "toile_de_test.hpp"
#include "vues_plateau.hpp"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// The first level of the delivered catalogue whose cast is that large.
int Fn_NiveauDeTaille(std::size_t taille) {
    for (int n = 1; n <= kNombreNiveaux; ++n) {
        if (Fn_ScriptNiveau(Fn_ChargeScriptFiche(ZAPELO_RESSOURCES_DIR "/", n))
                .distribution.size() == taille) {
            return n;
        }
    }
    return 0;
}

// The name changes a screen reader is sent for the score's digits.
int g_changementsDuScore = 0;

void CompteChangementsDuScore(QAccessibleEvent* evenement) {
    if (evenement->type() == QAccessible::NameChanged && evenement->object() != nullptr &&
        evenement->object()->objectName().startsWith(QStringLiteral("etiq_score"))) {
        ++g_changementsDuScore;
    }
}

} // namespace

class TestAccesPlateau : public QObject {
    Q_OBJECT

    std::unique_ptr<PlateauDeTest> m_jeu;

    Logique& ouvre(int niveau) {
        m_jeu->joueur(niveau, 0);
        return m_jeu->ouvre();
    }
    QString nom(QWidget* vue) {
        return QAccessible::queryAccessibleInterface(vue)->text(QAccessible::Name);
    }
    QString annonce() { return nom(Fn_Enfant<QWidget>(m_jeu->plateau.get(), "Annonce")); }

private slots:
    void init() { m_jeu = std::make_unique<PlateauDeTest>(); }
    void cleanup() { m_jeu.reset(); }

    void rienSansNom_data() {
        QTest::addColumn<int>("niveau");
        QTest::newRow("level 1") << 1;
        QTest::newRow("twelve characters") << Fn_NiveauDeTaille(12);
    }
    void rienSansNom() {
        QFETCH(int, niveau);
        QVERIFY(niveau > 0);
        Logique& plateau = ouvre(niveau);
        PilotePlateau& pilote = *m_jeu->pilote;
        const auto sansNom = [&] {
            const QStringList elements = Fn_ElementsSansNom(&plateau);
            if (!elements.isEmpty()) {
                qWarning("%s", qPrintable(Fn_ArbreAccessible(&plateau)));
            }
            return elements;
        };
        QCOMPARE(sansNom(), QStringList());
        // Every character and every scene is there, the bulb, the sheet's lines.
        const ModelePlateau& modele = plateau.partie().modele();
        for (int k = 0; k < modele.nombreBoites(); ++k) {
            QVERIFY(nom(pilote.boite(k)).endsWith(QStringLiteral(", à placer")));
        }
        QVERIFY(Fn_ElementNomme(&plateau, QStringLiteral("Indice")) != nullptr);
        QVERIFY(Fn_ElementNomme(&plateau, Fn_MotsLigne(plateau.partie(), 1)) != nullptr);
        QVERIFY(Fn_MotsLigne(plateau.partie(), 1).startsWith(QStringLiteral("ligne 1 : ")));
        int enJeu = 0;
        for (int s = 0; s < kNombreScenes; ++s) {
            QVERIFY(Fn_ElementNomme(&plateau, nom(pilote.scene(s))) != nullptr);
            enJeu += nom(pilote.scene(s)).endsWith(QStringLiteral(", libre")) ? 1 : 0;
        }
        QCOMPARE(enJeu, static_cast<int>(Fn_ScenesUtiles(modele.taille()).size()));

        // Placed: the score and the magnifier come; checked: the marks, Suite and STOP.
        pilote.poseTout(Fn_SolutionDuNiveau(ZAPELO_RESSOURCES_DIR "/", niveau));
        QCOMPARE(sansNom(), QStringList());
        QVERIFY(Fn_ElementNomme(&plateau, QStringLiteral("Vérifier")) != nullptr);
        QVERIFY(Fn_ElementNomme(&plateau, QStringLiteral("score : 0")) != nullptr);
        pilote.verifie();
        QCOMPARE(sansNom(), QStringList());
        QVERIFY(Fn_MotsLigne(plateau.partie(), 1).endsWith(QStringLiteral(", juste")));
        QVERIFY(Fn_ElementNomme(&plateau, QStringLiteral("Suite")) != nullptr);
        QVERIFY(Fn_ElementNomme(&plateau, QStringLiteral("Quitter")) != nullptr);
        const QString score = QStringLiteral("score : %1").arg(27 * niveau);
        QVERIFY(Fn_ElementNomme(&plateau, score) != nullptr);
        QCOMPARE(annonce(), QStringLiteral("Niveau réussi ! ") + score);
    }

    // Level 1 of the delivered catalogue: Zapelo, the fox and the tortoise.
    void lesNomsSuiventLePlateau() {
        Logique& plateau = ouvre(1);
        PilotePlateau& pilote = *m_jeu->pilote;
        QCOMPARE(annonce(), QStringLiteral("étape 1 sur 88"));
        const int zapelo = plateau.partie().modele().Fn_IndicePersonnage('@');
        QCOMPARE(nom(pilote.boite(zapelo)), QStringLiteral("Zapelo, à placer"));
        QCOMPARE(nom(pilote.scene(1)), QStringLiteral("arbre 2, en bas, libre"));
        QCOMPARE(nom(pilote.scene(5)), QStringLiteral("arbre 2, au milieu, hors du jeu"));
        pilote.choisis('@');
        QCOMPARE(nom(pilote.boite(zapelo)), QStringLiteral("Zapelo, à placer, choisi"));
        // Its blink hides it every other 300 ms; a screen reader keeps it all along.
        QTRY_VERIFY(!pilote.boite(zapelo)->isVisible());
        QVERIFY(!QAccessible::queryAccessibleInterface(pilote.boite(zapelo))->state().invisible);
        QCOMPARE(nom(pilote.scene(1)),
                 QStringLiteral("arbre 2, en bas, libre, tu peux y poser Zapelo"));
        pilote.survole(1);
        pilote.clique(1);
        QCOMPARE(nom(pilote.scene(1)), QStringLiteral("arbre 2, en bas, Zapelo"));

        // A hint is said with its lines and where its character goes.
        pilote.clique(1);
        QTest::mouseClick(pilote.bouton("Btn_Indice"), Qt::LeftButton);
        pilote.attendsLaFin();
        const Indice& indice = plateau.partie().modele().indice();
        QCOMPARE(indice.genre, GenreIndice::Place);
        QVERIFY2(annonce().startsWith(QStringLiteral("Indice : ")), qPrintable(annonce()));
        QVERIFY(annonce().contains(Fn_MotsPersonnage(plateau.partie(), indice.personnage) +
                                   QStringLiteral(" va : arbre ")));
        for (const int ligne : indice.lignes) {
            QVERIFY(annonce().contains(QStringLiteral("ligne %1 : ").arg(ligne)));
            QVERIFY(Fn_MotsLigne(plateau.partie(), ligne)
                        .endsWith(QStringLiteral(", c'est une ligne de l'indice")));
        }
    }

    // On a netbook the board is drawn smaller, through a view: its controls are still
    // found in its window, and the window is found above them.
    void plateauDessinePlusPetit() {
        m_jeu->joueur(1, 0);
        Logique& plateau = m_jeu->ouvre(PlateauDeTest::kFichier, QSize(1024, 600));
        const ToileDeTest dessin(plateau);
        QVERIFY(dessin.vue() != nullptr);
        QCOMPARE(Fn_ElementsSansNom(&plateau), QStringList());
        QVERIFY(Fn_ElementNomme(&plateau, QStringLiteral("Indice")) != nullptr);
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(
            Fn_Enfant<VueScene>(dessin.toile(), QStringLiteral("Fond(1)")));
        QVERIFY(element->text(QAccessible::Name).startsWith(QStringLiteral("arbre 2, en bas")));
        while (element != nullptr && element->object() != &plateau) {
            element = element->parent();
        }
        QVERIFY(element != nullptr);
        // And the surface is listed nowhere else, as a window of its own.
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; i < application->childCount(); ++i) {
            QVERIFY(application->child(i)->object() != dessin.toile());
        }
        QVERIFY(application->indexOfChild(QAccessible::queryAccessibleInterface(&plateau)) >= 0);
    }

    // Level 1 played to its end with one switch: the scan steps by itself, Space acts.
    // The six digits read as one score: a screen reader that has read them all is told
    // once that the score changed, not six times.
    void scoreDitUneFois() {
        Logique& plateau = ouvre(1);
        PilotePlateau& pilote = *m_jeu->pilote;
        pilote.poseTout(Fn_SolutionDuNiveau(ZAPELO_RESSOURCES_DIR "/", 1));
        // Only where a screen reader's bridge runs (AT-SPI under X, UI Automation): the
        // offscreen platform sends no event at all.
        if (!QAccessible::isActive()) {
            QSKIP("no screen reader's bridge on this platform");
        }
        // As a reader walking the tree reads them.
        for (int i = 1; i <= 6; ++i) {
            nom(Fn_Enfant<QWidget>(&plateau, QStringLiteral("etiq_score(%1)").arg(i)));
        }
        g_changementsDuScore = 0;
        const auto avant = QAccessible::installUpdateHandler(CompteChangementsDuScore);
        pilote.verifie();
        pilote.attendsLaFin();
        QAccessible::installUpdateHandler(avant);
        QCOMPARE(g_changementsDuScore, 1);
        QCOMPARE(nom(Fn_Enfant<QWidget>(&plateau, "etiq_score(1)")), QStringLiteral("score : 27"));
    }

    void niveauUnAUnSeulContacteur() {
        m_jeu->balayage = std::chrono::milliseconds(15);
        Logique& plateau = ouvre(1);
        const ModelePlateau& modele = plateau.partie().modele();
        auto* toile = Fn_Enfant<QWidget>(&plateau, "Cadre_Clavier")->parentWidget();
        int pressions = 0;
        const auto presseQuand = [&](auto atteint) {
            QVERIFY(QTest::qWaitFor(atteint, 10000));
            QTest::keyClick(toile, Qt::Key_Space);
            ++pressions;
        };
        const std::string solution = Fn_SolutionDuNiveau(ZAPELO_RESSOURCES_DIR "/", 1);
        const auto scenes = Fn_ScenesUtiles(modele.taille());
        for (std::size_t i = 0; i < solution.size(); ++i) {
            const int k = modele.Fn_IndicePersonnage(solution[i]);
            presseQuand([&] {
                return plateau.clavier().zone() == ZoneClavier::Rangee &&
                       modele.personnageChoisi() == k;
            });
            presseQuand([&] {
                return plateau.clavier().zone() == ZoneClavier::Plateau &&
                       plateau.clavier().scene() == scenes[i];
            });
        }
        QVERIFY(modele.tousPlaces());
        presseQuand([&] {
            return plateau.clavier().zone() == ZoneClavier::Boutons &&
                   m_jeu->pilote->bouton("Btn_Vérifier")->isVisible();
        });
        m_jeu->pilote->attendsLaFin();
        QCOMPARE(m_jeu->fiche(), Fn_TexteFiche("Léa", 2, 27));
        // The way on is scanned too: Suite starts level 2.
        presseQuand([&] {
            return plateau.clavier().zone() == ZoneClavier::Boutons &&
                   plateau.clavier().bouton() == 0 &&
                   m_jeu->pilote->bouton("Btn_Commencer")->isVisible();
        });
        QVERIFY(plateau.windowTitle().endsWith(QStringLiteral("2/88")));
        QCOMPARE(pressions, 2 * static_cast<int>(solution.size()) + 2);
    }

    void leClavierEstSuivi() {
        Logique& plateau = ouvre(1);
        PilotePlateau& pilote = *m_jeu->pilote;
        auto* toile = Fn_Enfant<QWidget>(&plateau, "Cadre_Clavier")->parentWidget();
        const auto focus = [&](QWidget* vue) {
            return QAccessible::queryAccessibleInterface(vue)->state().focused;
        };
        QTest::keyClick(toile, Qt::Key_Right);
        QVERIFY(focus(pilote.boite(0)));
        QTest::keyClick(toile, Qt::Key_Return);
        QVERIFY(!focus(pilote.boite(0)));
        QVERIFY(focus(pilote.scene(plateau.clavier().scene())));
        // On the sheet, the line the keyboard stands on.
        QTest::keyClick(toile, Qt::Key_Tab);
        QTest::keyClick(toile, Qt::Key_Tab);
        QAccessibleInterface* carte =
            QAccessible::queryAccessibleInterface(Fn_Enfant<QWidget>(&plateau, "Carte"));
        QAccessibleInterface* ligne1 = nullptr;
        for (int i = 0; i < carte->childCount(); ++i) {
            if (carte->child(i)->role() == QAccessible::ListItem && ligne1 == nullptr) {
                ligne1 = carte->child(i);
            }
        }
        QVERIFY(ligne1 != nullptr);
        QVERIFY(ligne1->state().focused);
        QCOMPARE(carte->indexOfChild(ligne1) >= 0, true);
        QCOMPARE(ligne1->parent(), carte);
    }
};

QTEST_MAIN(TestAccesPlateau)
#include "test_acces_plateau.moc"
