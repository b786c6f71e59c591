// The board window driven with the mouse: level start, placing, taking back, the
// check with its marks, sounds, score roll and saving, the hint, listening to the sheet.
#include "fenetres_jeu.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "geometrie_plateau.hpp"
#include "plateau_de_test.hpp"
#include "ressources_de_test.hpp"
#include "texte_balise.hpp"
#include "texte_de_test.hpp"
#include "texte_qt.hpp"
#include "vues_plateau.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <utility>

namespace {

const std::string kFiche = "lea.txt";

// A small catalogue: level 1 passes with @ in tree 1, D in tree 2, B in tree 3.
std::string CatalogueDeTest() {
    std::string c;
    c += LigneCatalogue(1, "[Co]", "@BD");
    c += LigneCatalogue(1, "[01]", "D-N Le renard est dans l'arbre 2.");
    c += LigneCatalogue(1, "[02]", "B-O La tortue est dans l'arbre 3.");
    c += LigneCatalogue(2, "[Co]", "@AB");
    c += LigneCatalogue(2, "[01]", "@-R-A Zapelo est plus à gauche que le hérisson.");
    c += LigneCatalogue(3, "[Co]", "A@B");
    c += LigneCatalogue(3, "[01]", "@M Zapelo est dans l'arbre 1.");
    c += LigneCatalogue(3, "[02]", "A-R-B Le hérisson est plus à gauche que la tortue.");
    c += LigneCatalogue(5, "[Co]", "@ABCDEFGHIJKL");
    c += LigneCatalogue(5, "[01]", "@M Zapelo est dans l'arbre 1.");
    c += LigneCatalogue(5, "[03]", "A-S-@ Le hérisson et Zapelo.");
    c += LigneCatalogue(10, "[Co]", "@ABC");
    c += LigneCatalogue(11, "[Co]", "@AB|EFG");
    c += LigneCatalogue(12, "[Co]", "@ABCEFG");
    c += LigneCatalogue(13, "[Co]", "@ABEFGIJ");
    c += LigneCatalogue(14, "[Co]", "@ABCEFGHIJKL");
    c += LigneCatalogue(88, "[Co]", "@AB");
    c += LigneCatalogue(88, "[01]", "@M Zapelo est dans l'arbre 1.");
    return Cp(c);
}

QImage Uni(QSize taille, QColor couleur) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

// Counts the timer events of the whole program while it lives.
class CompteurMinuteries : public QObject {
public:
    CompteurMinuteries() { qApp->installEventFilter(this); }
    ~CompteurMinuteries() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evenement) override {
        nombre += evenement->type() == QEvent::Timer ? 1 : 0;
        return false;
    }
    int nombre = 0;
};

} // namespace

class TestLogique : public QObject {
    Q_OBJECT

    std::unique_ptr<RessourcesDeTest> m_ressources;
    std::unique_ptr<PlateauDeTest> m_jeu;
    std::unique_ptr<FenetresJeu> m_fenetres;
    std::string m_fichier = kFiche;
    Logique* m_plateau = nullptr;
    PilotePlateau* m_pilote = nullptr;

    // A fresh game over the test catalogue, its sounds waited for at that scale.
    void prepare(double echelleSons) {
        m_jeu = std::make_unique<PlateauDeTest>(echelleSons);
        m_jeu->dossiers.chemins.ressources = m_ressources->dossier();
    }
    void joueur(int courant, int score, const char* nom = "Léa") {
        m_fichier = kFiche;
        m_jeu->joueur(courant, score, nom);
    }
    std::string fiche() const { return m_jeu->fiche(); }

    void ouvre() {
        m_fenetres = std::make_unique<FenetresJeu>(m_jeu->son, m_jeu->messages, m_jeu->horloge,
                                                   m_jeu->classe, m_jeu->dossiers.chemins);
        m_jeu->fenetres = m_fenetres.get();
        m_plateau = &m_jeu->ouvre(m_fichier);
        m_pilote = m_jeu->pilote.get();
    }
    const ModelePlateau& modele() { return m_plateau->partie().modele(); }
    template <typename T> T* enfant(const QString& nom) { return Fn_Enfant<T>(m_plateau, nom); }
    VueScene* scene(int s) { return m_pilote->scene(s); }
    VuePersonnage* boite(int k) { return m_pilote->boite(k); }
    QPushButton* bouton(const char* nom) { return m_pilote->bouton(nom); }
    QLabel* marque(int i) { return m_pilote->marque(i); }
    QString chiffres() { return m_pilote->chiffres(); }
    bool scoreVisible() { return m_pilote->scoreVisible(); }
    // The answer of the test catalogue's level 1.
    void resousLeNiveauUn() { m_pilote->poseTout("@DB"); }
    // A placement of the test catalogue's levels 2 and 3 with one false line, checked.
    void verifieUnPlacementFaux() {
        m_pilote->pose('A', 0);
        m_pilote->pose('@', 1);
        m_pilote->pose('B', 2);
        m_pilote->verifie();
    }
    // The sounds played, once the board has run what was asked to its end.
    QStringList sons() {
        m_pilote->attendsLaFin();
        QStringList noms;
        for (const auto& son : m_jeu->son.sons()) {
            noms << QString::fromStdString(std::filesystem::path(son.chemin).filename().string()) +
                        (son.attente == Attente::JusquAuBout ? "" : "~") + (son.bip ? "!" : "");
        }
        return noms;
    }

    // The timer events over a second once the score shows `score` and the last
    // tick of the roll or the blink has passed.
    int reveilsAuRepos(const QString& score) {
        if (!QTest::qWaitFor([&] { return chiffres() == score; }, 3000)) {
            return -1;
        }
        QTest::qWait(400);
        CompteurMinuteries compteur;
        QTest::qWait(1000);
        return compteur.nombre;
    }

private slots:
    void init() {
        m_ressources = std::make_unique<RessourcesDeTest>();
        m_ressources->catalogue(CatalogueDeTest());
        prepare(0.01);
    }
    void cleanup() {
        m_jeu.reset();
        m_fenetres.reset();
        m_ressources.reset();
    }

    // ---------------------------------------------------------------- level start

    void niveauDemarreAvecSaDistribution() {
        joueur(3, 81);
        ouvre();
        QCOMPARE(m_plateau->windowTitle(), QStringLiteral("Zapelo - Léa - étape n°: 3/88"));
        QCOMPARE(modele().nombreBoites(), 3);
        const QString lettres =
            QString(QLatin1Char(modele().lettre(0))) + modele().lettre(1) + modele().lettre(2);
        QCOMPARE(lettres, QStringLiteral("@AB"));
        QCOMPARE(boite(0)->x(), (1000 - 3 * 77) / 2);
        QCOMPARE(boite(1)->x(), boite(0)->x() + 77);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(boite(k)->isVisible());
        }
        QVERIFY(!bouton("Btn_Vérifier")->isVisible());
        QVERIFY(!bouton("Btn_Commencer")->isVisible());
        QVERIFY(!bouton("Btn_Quitter")->isVisible());
        QVERIFY(!scoreVisible());
        QVERIFY(!enfant<QLabel>("Etiq_Aide")->isVisible());
        auto* jauge = enfant<QWidget>("Jauge");
        QCOMPARE(jauge->height(), 21);
        QCOMPARE(jauge->y() + jauge->height(), 633);
    }

    void scenesInterditesSelonLaTaille_data() {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("enJeu");
        QTest::newRow("3") << 1 << "0,1,2";
        QTest::newRow("4") << 10 << "0,1,2,3";
        QTest::newRow("6") << 11 << "0,1,2,4,5,6";
        QTest::newRow("8") << 13 << "0,1,2,3,4,5,6,7";
        QTest::newRow("12") << 5 << "0,1,2,3,4,5,6,7,8,9,10,11";
        QTest::newRow("7 lettres") << 12 << "0,1,2,3,4,5,6,7,8,9,10,11";
    }
    void scenesInterditesSelonLaTaille() {
        QFETCH(int, niveau);
        QFETCH(QString, enJeu);
        joueur(niveau, 0);
        ouvre();
        QStringList libres;
        QStringList claires;
        for (int s = 0; s < 12; ++s) {
            if (modele().etatScene(s) == kSceneLibre) {
                libres << QString::number(s);
            }
            if (!scene(s)->voile()) {
                claires << QString::number(s);
            }
        }
        QCOMPARE(libres.join(','), enJeu);
        // The scenes left out are veiled; those in play look as they are.
        QCOMPARE(claires.join(','), enJeu);
    }

    void aideEtJaugeAuxPremiersNiveaux() {
        joueur(1, 0);
        ouvre();
        QVERIFY(enfant<QLabel>("Etiq_Aide")->isVisible());
        QCOMPARE(enfant<QWidget>("Jauge")->height(), 7);
        joueur(88, 0);
        ouvre();
        QVERIFY(!enfant<QLabel>("Etiq_Aide")->isVisible());
        QCOMPARE(enfant<QWidget>("Jauge")->height(), 625);
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("étape n°: 88/88")));
    }

    void ficheAbsenteDonneLeNiveauZero() {
        m_fichier = "absent.txt";
        ouvre();
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("étape n°: 0/88")));
        QCOMPARE(modele().nombreBoites(), 0);
        QVERIFY(!boite(0)->isVisible());
        QVERIFY(enfant<QLabel>("Etiq_Aide")->isVisible());
    }

    void lignesDeLaFicheAuxBonnesPlaces() {
        // The portrait of A is a red square; the sheet's empty line 2 moves line 3 up a row.
        QImage rouge = Uni({100, 100}, Qt::white);
        rouge.fill(Qt::white);
        for (int y = 10; y < 90; ++y) {
            for (int x = 10; x < 90; ++x) {
                rouge.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
        m_ressources->image("@.bmp", rouge);
        joueur(5, 0);
        ouvre();
        const QImage carte = enfant<VueCarte>("Carte")->image();
        const QRgb fondCarte = qRgb(240, 255, 255);
        QCOMPARE(carte.pixel(5 + 21, 5 + 21), qRgb(255, 0, 0));
        // Line 3 in the second row, starting with A (not red), then S, then @ (red).
        QVERIFY(carte.pixel(5 + 21, 53 + 21) != fondCarte);
        QCOMPARE(carte.pixel(5 + 43 + 21, 5 + 21) == fondCarte, false);
        // White in the portrait is see-through: the sheet's colour shows.
        QCOMPARE(carte.pixel(6, 6), fondCarte);
        QCOMPARE(carte.pixel(10, 150), fondCarte);
    }

    void portraitsDeLaFicheLisses() {
        // The monkey's portrait is a red disc: shrunk to 43 pixels, its edge blends
        // into the sheet's colour, with no step of a nearest-pixel shrink and no
        // light fringe from the picture's see-through white.
        QImage disque = Uni({100, 100}, Qt::white);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if ((x - 50) * (x - 50) + (y - 50) * (y - 50) < 40 * 40) {
                    disque.setPixel(x, y, qRgb(255, 0, 0));
                }
            }
        }
        m_ressources->image("@.bmp", disque);
        joueur(5, 0);
        ouvre();
        const QImage carte = enfant<VueCarte>("Carte")->image();
        QCOMPARE(carte.pixel(5 + 21, 5 + 21), qRgb(255, 0, 0));
        int fondus = 0;
        for (int y = 5; y < 5 + 43; ++y) {
            for (int x = 5; x < 5 + 43; ++x) {
                const QColor c = carte.pixelColor(x, y);
                // Red over the sheet's (240, 255, 255) by some coverage a.
                const double a = 1.0 - c.green() / 255.0;
                QVERIFY2(qAbs(c.green() - c.blue()) <= 1 && qAbs(c.red() - (240 + 15 * a)) <= 2,
                         qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c.name())));
                fondus += c.green() > 8 && c.green() < 247 ? 1 : 0;
            }
        }
        QVERIFY2(fondus >= 40, qPrintable(QString::number(fondus)));
    }

    // ---------------------------------------------------------------- placing

    void choisirEtPoserSelonLesRangees() {
        joueur(5, 0);
        ouvre();
        m_pilote->choisis('A');
        m_pilote->survole(5);
        for (int s = 0; s < 12; ++s) {
            QCOMPARE(scene(s)->pointeurVisible(), s <= 3);
        }
        m_pilote->clique(5);
        QCOMPARE(modele().etatScene(5), kSceneLibre);
        QCOMPARE(modele().personnageChoisi(), modele().Fn_IndicePersonnage('A'));
        m_pilote->survole(2);
        m_pilote->clique(2);
        QCOMPARE(modele().etatScene(2), modele().Fn_IndicePersonnage('A'));
        QVERIFY(!boite(modele().Fn_IndicePersonnage('A'))->isVisible());
        QCOMPARE(modele().personnageChoisi(), -1);
        QVERIFY(!enfant<QWidget>("Cadre_Selection")->isVisible());

        m_pilote->choisis('@');
        m_pilote->survole(0);
        for (int s = 0; s < 12; ++s) {
            QCOMPARE(scene(s)->pointeurVisible(), s != 2);
        }
        QTest::mouseMove(m_plateau, QPoint(990, 10));
        for (int s = 0; s < 12; ++s) {
            QVERIFY(!scene(s)->pointeurVisible());
        }
        // Nothing lit: the press takes back whoever stands there.
        m_pilote->clique(2);
        QCOMPARE(modele().etatScene(2), kSceneLibre);
        QVERIFY(boite(modele().Fn_IndicePersonnage('A'))->isVisible());
        QCOMPARE(modele().personnageChoisi(), 0);
    }

    void reprendreRendLaSceneIntacte() {
        joueur(1, 0);
        ouvre();
        const QImage propre = scene(1)->image();
        m_pilote->pose('D', 1);
        QVERIFY(scene(1)->image() != propre);
        m_pilote->clique(1);
        QCOMPARE(scene(1)->image(), propre);
        QVERIFY(boite(modele().Fn_IndicePersonnage('D'))->isVisible());
    }

    // ---------------------------------------------------------------- the hint

    void unIndiceMarqueLePlateauEtCoute() {
        joueur(1, 0);
        ouvre();
        auto* ampoule = bouton("Btn_Indice");
        QVERIFY(ampoule->isVisible());
        QVERIFY(ampoule->toolTip().contains(QStringLiteral("7 points")));
        const int b = modele().Fn_IndicePersonnage('B');

        // The tortoise in tree 3 by line 2: the line framed and heard, the ground's
        // other scenes crossed, the tortoise blinking, the cost saved and rolled in red.
        QTest::mouseClick(ampoule, Qt::LeftButton);
        QCOMPARE(sons(), (QStringList{"B.wav", "OF.wav~"}));
        QCOMPARE(fiche(), Cp("[nom]Léa\r\n[courant]1\r\n[score]-7"));
        QVERIFY(enfant<QWidget>("Cadre_Indice(2)")->isVisible());
        QVERIFY(!enfant<QWidget>("Cadre_Indice(1)")->isVisible());
        QVERIFY(scene(0)->barree() && scene(1)->barree() && !scene(2)->barree());
        QVERIFY(scoreVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!boite(b)->isVisible(), 2000);
        // Once the cost has rolled down, the row shows whole again.
        QTRY_VERIFY_WITH_TIMEOUT(!scoreVisible(), 3000);
        QCOMPARE(chiffres(), QStringLiteral("-00007"));
        // Pressed again with its marks up: heard again, not paid again.
        QTest::mouseClick(ampoule, Qt::LeftButton);
        QCOMPARE(sons(), (QStringList{"B.wav", "OF.wav~", "B.wav", "OF.wav~"}));
        QCOMPARE(fiche(), Cp("[nom]Léa\r\n[courant]1\r\n[score]-7"));
        QVERIFY(!scoreVisible());

        // Placing anyone puts the marks away.
        m_pilote->pose('B', 2);
        QVERIFY(!enfant<QWidget>("Cadre_Indice(2)")->isVisible());
        QVERIFY(!scene(0)->barree());

        // The fox where Zapelo belongs: the fox alone blinks, on its scene.
        m_pilote->pose('D', 0);
        const QImage avecLeRenard = scene(0)->grab().toImage();
        m_jeu->son.efface();
        QTest::keyClick(enfant<QWidget>("Cadre_Clavier")->parentWidget(), Qt::Key_I);
        QCOMPARE(sons(), (QStringList{"D.wav", "pas_a_sa_place.wav~"}));
        QCOMPARE(fiche(), Cp("[nom]Léa\r\n[courant]1\r\n[score]-14"));
        QVERIFY(!scene(1)->barree());
        QTRY_VERIFY_WITH_TIMEOUT(scene(0)->grab().toImage() != avecLeRenard, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(scene(0)->grab().toImage() == avecLeRenard, 2000);
        m_pilote->clique(0);
        QVERIFY(!scene(0)->clignote());

        // A passed level takes no more hints.
        m_pilote->pose('@', 0);
        m_pilote->pose('D', 1);
        m_pilote->verifie();
        QVERIFY(!ampoule->isVisible());
    }

    void laRangeeDeDouzeLaisseLAmpoule() {
        joueur(14, 0);
        ouvre();
        QCOMPARE(modele().nombreBoites(), 12);
        const QRect ampoule = bouton("Btn_Indice")->geometry();
        QVERIFY(boite(0)->x() > enfant<QWidget>("Limite")->geometry().right());
        QVERIFY(boite(11)->geometry().right() < ampoule.left());
        QVERIFY(!boite(10)->geometry().intersects(boite(11)->geometry()));
    }

    // ---------------------------------------------------------------- keyboard

    void niveauEntierAuClavier() {
        joueur(1, 0);
        ouvre();
        auto* toile = enfant<QWidget>("Cadre_Clavier")->parentWidget();
        const auto touche = [&](Qt::Key cle) { QTest::keyClick(toile, cle); };
        auto* cadre = enfant<QWidget>("Cadre_Clavier");
        QVERIFY(!cadre->isVisible());
        // The first key shows the keyboard's frame on the first character of the row.
        touche(Qt::Key_Right);
        QVERIFY(cadre->isVisible());
        QCOMPARE(modele().personnageChoisi(), 0);
        QVERIFY(cadre->geometry().contains(boite(0)->geometry()));
        // Up to the board: the cursor on the first scene the monkey may take, lit.
        touche(Qt::Key_Return);
        QVERIFY(cadre->geometry().intersects(scene(0)->geometry()));
        QVERIFY(scene(0)->pointeurVisible());
        touche(Qt::Key_Space);
        QCOMPARE(modele().etatScene(0), modele().Fn_IndicePersonnage('@'));
        // Back in the row with the next character, the tortoise; it goes to tree 3.
        QCOMPARE(modele().personnageChoisi(), modele().Fn_IndicePersonnage('B'));
        touche(Qt::Key_Up);
        touche(Qt::Key_Right);
        touche(Qt::Key_Return);
        QCOMPARE(modele().etatScene(2), modele().Fn_IndicePersonnage('B'));
        // The fox, to the one scene left; then the keyboard stands on the magnifier.
        touche(Qt::Key_Enter);
        touche(Qt::Key_Return);
        QCOMPARE(modele().etatScene(1), modele().Fn_IndicePersonnage('D'));
        QVERIFY(cadre->geometry().contains(bouton("Btn_Vérifier")->geometry()));
        touche(Qt::Key_Return);
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 2, 27));
        // Once the marks and their sounds are through, Suite, then STOP, are reached
        // by the arrows.
        m_pilote->attendsLaFin();
        QVERIFY(cadre->geometry().contains(bouton("Btn_Commencer")->geometry()));
        touche(Qt::Key_Right);
        QVERIFY(cadre->geometry().contains(bouton("Btn_Quitter")->geometry()));
        touche(Qt::Key_Left);
        touche(Qt::Key_Return);
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("2/88")));

        // Tab goes round the sheet, the row and the board; a line is heard by keys.
        touche(Qt::Key_Tab);
        touche(Qt::Key_Tab);
        QVERIFY(cadre->geometry().contains(enfant<QWidget>("Carte")->geometry().topLeft() +
                                           QPoint(5, 5)));
        m_jeu->son.efface();
        touche(Qt::Key_Space);
        QCOMPARE(sons(), (QStringList{"@.wav", "R.wav", "AF.wav~"}));
        // A click puts the keyboard's frame away.
        m_pilote->choisis('A');
        QVERIFY(!cadre->isVisible());
    }

    void reprendreAuClavier() {
        joueur(1, 0);
        ouvre();
        const auto touche = [&](Qt::Key cle) {
            QTest::keyClick(enfant<QWidget>("Cadre_Clavier")->parentWidget(), cle);
        };
        touche(Qt::Key_Right);
        touche(Qt::Key_Return);
        touche(Qt::Key_Return);
        QCOMPARE(modele().etatScene(0), 0);
        // On an occupied scene, Enter takes its character back to the row.
        touche(Qt::Key_Up);
        touche(Qt::Key_Left);
        touche(Qt::Key_Return);
        QCOMPARE(modele().etatScene(0), kSceneLibre);
        QVERIFY(boite(0)->isVisible());
    }

    // A finger on the whiteboard plays as the mouse does: a touch picks a character,
    // places it, takes it back, checks and goes on; the keyboard's frame goes away.
    void niveauEntierAuDoigt() {
        joueur(1, 0);
        ouvre();
        // Kept for the whole run, as Qt keeps its devices.
        static QPointingDevice* const doigt = QTest::createTouchDevice();
        const auto touche = [&](QWidget* controle) {
            const QPoint centre = controle->mapTo(m_plateau, controle->rect().center());
            QTest::touchEvent(m_plateau, doigt).press(0, centre, m_plateau);
            QTest::touchEvent(m_plateau, doigt).release(0, centre, m_plateau);
        };
        auto* cadre = enfant<QWidget>("Cadre_Clavier");
        QTest::keyClick(cadre->parentWidget(), Qt::Key_Right);
        QVERIFY(cadre->isVisible());
        touche(boite(modele().Fn_IndicePersonnage('@')));
        QVERIFY(!cadre->isVisible());
        QCOMPARE(modele().personnageChoisi(), modele().Fn_IndicePersonnage('@'));
        touche(scene(0));
        QCOMPARE(modele().etatScene(0), modele().Fn_IndicePersonnage('@'));
        // Touched again, the scene gives its character back to the row.
        touche(scene(0));
        QCOMPARE(modele().etatScene(0), kSceneLibre);
        for (const auto& [lettre, s] : {std::pair{'@', 0}, {'D', 1}, {'B', 2}}) {
            touche(boite(modele().Fn_IndicePersonnage(lettre)));
            touche(scene(s));
        }
        touche(bouton("Btn_Vérifier"));
        m_pilote->attendsLaFin();
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 2, 27));
        touche(bouton("Btn_Commencer"));
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("2/88")));
    }

    void boutonVerifierQuandTousSontPoses() {
        joueur(1, 0);
        ouvre();
        m_pilote->pose('@', 0);
        m_pilote->pose('D', 1);
        QVERIFY(!bouton("Btn_Vérifier")->isVisible());
        QVERIFY(!scoreVisible());
        m_pilote->pose('B', 2);
        QVERIFY(bouton("Btn_Vérifier")->isVisible());
        QVERIFY(scoreVisible());
        QCOMPARE(chiffres(), QStringLiteral("000000"));
        // A press on a forbidden scene hides them and changes nothing else.
        m_pilote->clique(7);
        QVERIFY(!bouton("Btn_Vérifier")->isVisible());
        QVERIFY(!scoreVisible());
        QCOMPARE(QString::fromStdString(modele().chaine()), QStringLiteral("@DB"));
        m_pilote->clique(2);
        m_pilote->pose('B', 2);
        QVERIFY(bouton("Btn_Vérifier")->isVisible());
    }

    // ---------------------------------------------------------------- pixels

    void personnageAuPointDeChuteDerriereLesAvantPlans_data() {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("s");
        QTest::newRow("sol, scène 0") << 5 << 'A' << 0;
        QTest::newRow("avant-plan, scène 3") << 5 << 'B' << 3;
        QTest::newRow("pièce, scène 4") << 5 << 'E' << 4;
        QTest::newRow("avant-plan, scène 6") << 5 << 'F' << 6;
        QTest::newRow("décalé, scène 8") << 5 << 'I' << 8;
        QTest::newRow("avant-plan, scène 11") << 5 << '@' << 11;
    }
    void personnageAuPointDeChuteDerriereLesAvantPlans() {
        QFETCH(int, niveau);
        QFETCH(char, lettre);
        QFETCH(int, s);
        const QRgb ciel = qRgb(100, 150, 250);
        const QRgb tronc = qRgb(120, 60, 20);
        const QRgb vert = qRgb(0, 200, 0);
        // The scene: flat sky with a trunk from x 130 to 149; its centre is sky.
        QImage fond = Uni({180, 180}, QColor(ciel));
        for (int y = 0; y < 180; ++y) {
            for (int x = 130; x < 150; ++x) {
                fond.setPixel(x, y, tronc);
            }
        }
        char nom[16];
        std::snprintf(nom, sizeof nom, "fa%02d.bmp", s);
        m_ressources->image(nom, fond);
        // The character fills its 90 x 90 cell with green, on white beyond it.
        QImage personnage = Uni({100, 100}, Qt::white);
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 90; ++x) {
                personnage.setPixel(x, y, vert);
            }
        }
        m_ressources->image(std::string(1, lettre) + ".bmp", personnage);
        QImage piece = Uni({180, 180}, Qt::white);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 94; ++x) {
                piece.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
        m_ressources->image("fa04B.bmp", piece);
        joueur(niveau, 0);
        ouvre();
        m_pilote->pose(lettre, s);

        const QImage image = scene(s)->image();
        const PointDeChute chute = Fn_PointDeChute(s);
        const PointChaud chaud = Fn_PointChaud(lettre);
        const QRect cellule(chute.x - chaud.decalageX, chute.y + chaud.decalageY, 90, 90);
        const bool avantPlan = s == 3 || s == 6 || s == 8 || s == 9 || s == 10 || s == 11;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 180; ++x) {
                QRgb attendu = x >= 130 && x < 150 ? tronc : ciel;
                if (cellule.contains(x, y) && !(avantPlan && attendu == tronc)) {
                    attendu = vert;
                }
                if (s == 4 && QRect(46, 115, 94, 40).contains(x, y)) {
                    attendu = qRgb(255, 0, 0);
                }
                if (image.pixel(x, y) != attendu) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    // ---------------------------------------------------------------- check

    void reussiteAuNiveauUn() {
        joueur(1, 0);
        ouvre();
        resousLeNiveauUn();
        m_pilote->verifie();
        QCOMPARE(sons(), (QStringList{"Reussi.wav", "Reussi.wav", "b_glissad.wav~"}));
        QCOMPARE(Fn_LitCle("[courant]", fiche()), std::string("2"));
        QCOMPARE(Fn_LitCle("[score]", fiche()), std::string("27"));
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 2, 27));
        QCOMPARE(m_plateau->partie().nbErreurs(), 0);
        QVERIFY(bouton("Btn_Commencer")->isVisible());
        QVERIFY(bouton("Btn_Quitter")->isVisible());
        QVERIFY(!bouton("Btn_Vérifier")->isVisible());
        for (int s = 0; s < 12; ++s) {
            QCOMPARE(modele().etatScene(s), kSceneInterdite);
        }
        QCOMPARE(marque(1)->pixmap().isNull(), false);
        QTRY_COMPARE_WITH_TIMEOUT(chiffres(), QStringLiteral("000027"), 3000);
        // Suite starts level 2 from the record.
        QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("2/88")));
        QCOMPARE(modele().nombreBoites(), 3);
        QVERIFY(!scoreVisible());
    }

    void uneLigneFausseAuNiveauTrois() {
        joueur(3, 81);
        ouvre();
        verifieUnPlacementFaux();
        QCOMPARE(m_plateau->partie().nbErreurs(), 1);
        QCOMPARE(sons(), (QStringList{"B_CAMEL.wav", "Reussi.wav", "b_goiing.wav~"}));
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 3, 60));
        QVERIFY(!bouton("Btn_Vérifier")->isVisible());
        QVERIFY(!bouton("Btn_Commencer")->isVisible());
        QCOMPARE(modele().marque(1), Marque::Non);
        QCOMPARE(modele().marque(2), Marque::Oui);
        QCOMPARE(modele().marque(3), Marque::Aucune);
        // The false mark blinks, the true one stays.
        QTRY_VERIFY_WITH_TIMEOUT(!marque(1)->isVisible(), 2000);
        QVERIFY(marque(2)->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(chiffres(), QStringLiteral("000060"), 3000);

        // Closing writes nothing; the next start plays level 3 again with 60.
        m_plateau->close();
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 3, 60));
        ouvre();
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("3/88")));
        QCOMPARE(m_plateau->partie().progression().score, 60);
        QVERIFY(modele().dansLaRangee(0));
    }

    // A board waiting for the pupil wakes up for nothing: not after a pass, not once
    // the false marks are gone.
    void auReposApresUneReussite() {
        joueur(1, 0);
        ouvre();
        resousLeNiveauUn();
        m_pilote->verifie();
        QCOMPARE(reveilsAuRepos(QStringLiteral("000027")), 0);
    }

    void auReposQuandLesMarquesFaussesSontParties() {
        joueur(3, 81);
        ouvre();
        verifieUnPlacementFaux();
        QTRY_VERIFY_WITH_TIMEOUT(!marque(1)->isVisible(), 2000);
        m_pilote->clique(0);
        QCOMPARE(reveilsAuRepos(QStringLiteral("000060")), 0);
    }

    void premierEssaiRateDUnNouveauJoueur() {
        m_jeu->dossiers.ecritFiche(kFiche, Cp("[nom]Léa\r\n[score]0\r\n[courant]1\r\n"));
        ouvre();
        m_pilote->pose('@', 1);
        m_pilote->pose('D', 0);
        m_pilote->pose('B', 2);
        m_pilote->verifie();
        QCOMPARE(m_plateau->partie().nbErreurs(), 1);
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 1, -7));
        QTRY_COMPARE_WITH_TIMEOUT(chiffres(), QStringLiteral("-00007"), 3000);
    }

    void reprendrePendantLeRoulement() {
        joueur(2, 500);
        ouvre();
        verifieUnPlacementFaux();
        QVERIFY(scoreVisible());
        m_pilote->clique(1);
        QVERIFY(!scoreVisible());
        QCOMPARE(chiffres(), QStringLiteral("000486"));
        QCOMPARE(modele().marque(1), Marque::Aucune);
        const QString avant = chiffres();
        QTest::qWait(300);
        QCOMPARE(chiffres(), avant);
    }

    void suitePendantLeRoulement() {
        joueur(1, 900);
        ouvre();
        resousLeNiveauUn();
        m_pilote->verifie();
        QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
        QVERIFY(!scoreVisible());
        const QString apres = chiffres();
        QTest::qWait(300);
        QCOMPARE(chiffres(), apres);
        QCOMPARE(m_plateau->partie().progression().score, 927);
        QCOMPARE(m_plateau->partie().progression().courant, Niveau(2));
    }

    void finDuJeuApresLeNiveau88() {
        joueur(88, 1000);
        ouvre();
        m_pilote->pose('A', 1);
        m_pilote->pose('B', 2);
        m_pilote->pose('@', 0);
        QString ouverte;
        QString champion;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            ouverte = fenetre->objectName();
            champion = fenetre->findChild<QLabel*>("Etiq_Champion")->text();
            QTest::mouseClick(fenetre->findChild<QPushButton*>("Btn_Quitter"), Qt::LeftButton);
        });
        m_pilote->verifie();
        QCOMPARE(Fn_LitCle("[courant]", fiche()), std::string("89"));
        QCOMPARE(Fn_LitCle("[score]", fiche()), std::string("3376"));
        QVERIFY(!bouton("Btn_Commencer")->isVisible());
        QVERIFY(!bouton("Btn_Quitter")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(ouverte, QStringLiteral("Final"), 10000);
        QCOMPARE(champion, QStringLiteral("003376 - Léa"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_plateau->isVisible(), 2000);
    }

    void sauvegardeImpossibleSignaleeEtJeuContinue() {
        joueur(1, 0);
        ouvre();
        std::filesystem::remove_all(m_jeu->dossiers.chemins.bilans);
        resousLeNiveauUn();
        m_pilote->verifie();
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        QVERIFY(m_jeu->messages.montres[0].texte.contains(
            QStringLiteral("n'a pas pu être enregistrée")));
        QVERIFY(bouton("Btn_Commencer")->isVisible());
    }

    // A class folder on a share that stops answering: the check shows its marks and
    // plays its sounds at once, the board answers, the pupil is told the save is slow;
    // once the share answers the record is exact and the word goes. The last level's
    // results wait for the save, so that they show it.
    void sauvegardeRetenueNeRetientPasLePlateau() {
        joueur(1, 0);
        ouvre();
        resousLeNiveauUn();
        m_jeu->classe.retiens();
        m_pilote->verifie();
        QCOMPARE(sons(), (QStringList{"Reussi.wav", "Reussi.wav", "b_glissad.wav~"}));
        QCOMPARE(modele().marque(2), Marque::Oui);
        QVERIFY(bouton("Btn_Commencer")->isVisible());
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 1, 0));
        auto* lent = enfant<QLabel>("Etiq_Enregistrement");
        QVERIFY(!lent->isVisible());
        m_jeu->horloge.avance(std::chrono::seconds(2));
        QTRY_VERIFY(lent->isVisible());
        // Above the trees, clear of every scene.
        QVERIFY(!lent->geometry().intersects(scene(8)->geometry()));
        // Suite starts level 2 from the save on its way, and the sheet is heard.
        QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("2/88")));
        m_jeu->son.efface();
        QTest::mousePress(enfant<VueCarte>("Carte"), Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(sons(), (QStringList{"@.wav", "R.wav", "AF.wav~"}));

        m_jeu->classe.relache();
        QCOMPARE(fiche(), Fn_TexteFiche("Léa", 2, 27));
        QTRY_VERIFY(!lent->isVisible());
        QVERIFY(m_jeu->messages.montres.empty());
    }

    void resultatsApresLaDerniereSauvegarde() {
        joueur(88, 1000);
        ouvre();
        m_pilote->poseTout("@AB");
        QString ouverte;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            ouverte = fenetre->objectName();
            QTest::mouseClick(fenetre->findChild<QPushButton*>("Btn_Quitter"), Qt::LeftButton);
        });
        m_jeu->classe.retiens();
        m_pilote->verifie();
        QTRY_COMPARE_WITH_TIMEOUT(chiffres(), QStringLiteral("003376"), 5000);
        QTest::qWait(500);
        QVERIFY(ouverte.isEmpty());
        m_jeu->classe.relache();
        QTRY_COMPARE_WITH_TIMEOUT(ouverte, QStringLiteral("Final"), 5000);
        QCOMPARE(Fn_LitCle("[courant]", fiche()), std::string("89"));
    }

    void sonManquantNeBloqueRien() {
        m_ressources->retire("Reussi.wav");
        joueur(1, 0);
        ouvre();
        resousLeNiveauUn();
        m_pilote->verifie();
        QCOMPARE(sons(), (QStringList{"Reussi.wav!", "Reussi.wav!", "b_glissad.wav~"}));
        QVERIFY(bouton("Btn_Commencer")->isVisible());
    }

    // ---------------------------------------------------------------- listening

    void ecouterUneLigne() {
        joueur(2, 0);
        ouvre();
        auto* carte = enfant<VueCarte>("Carte");
        QTest::mousePress(carte, Qt::RightButton, {}, QPoint(50, 20));
        QCOMPARE(sons(), (QStringList{"@.wav", "R.wav", "AF.wav~"}));
        m_jeu->son.efface();
        m_ressources->retire("AF.wav");
        QTest::mousePress(carte, Qt::LeftButton, {}, QPoint(50, 48));
        QCOMPARE(sons(), (QStringList{"@.wav", "R.wav", "A.wav~"}));
        m_jeu->son.efface();
        QTest::mousePress(carte, Qt::LeftButton, {}, QPoint(50, 49));
        QVERIFY(sons().isEmpty());

        QTest::mouseMove(carte, QPoint(50, 20));
        QCOMPARE(carte->toolTip(),
                 QStringLiteral(" Zapelo est dans un arbre plus à gauche que le hérisson"));
        QTest::mouseMove(carte, QPoint(50, 300));
        QCOMPARE(carte->toolTip(), QString());
    }

    // Without an output device a child who clicks a line hears nothing: a crossed-out
    // loudspeaker says why, from the first sound tried, and goes once a device is back.
    void sansSortieAudioLeSigneLeDit() {
        joueur(2, 0);
        m_jeu->son.retireSortie(true);
        ouvre();
        auto* signe = enfant<QLabel>("Sans_Son");
        auto* carte = enfant<VueCarte>("Carte");
        QTest::mousePress(carte, Qt::RightButton, {}, QPoint(50, 20));
        QTRY_VERIFY(signe->isVisible());
        QVERIFY(!signe->pixmap().isNull());
        QVERIFY2(signe->toolTip().startsWith(QStringLiteral("Le son ne marche pas")),
                 qPrintable(signe->toolTip()));
        // Above the sheet's marks, clear of the sheet's lines and of every button.
        QVERIFY(!signe->geometry().intersects(carte->geometry()));

        m_jeu->son.retireSortie(false);
        QTest::mousePress(carte, Qt::RightButton, {}, QPoint(50, 20));
        QTRY_VERIFY(!signe->isVisible());
    }

    void lesSonsDUneLigneSontAttendus() {
        prepare(1.0);
        joueur(2, 0);
        ouvre();
        QTest::mousePress(enfant<VueCarte>("Carte"), Qt::LeftButton, {}, QPoint(50, 20));
        QVERIFY(m_plateau->occupe());
        m_pilote->attendsLaFin();
        const auto& joues = m_jeu->son.sons();
        QCOMPARE(joues.size(), size_t(3));
        QVERIFY(joues[1].debut - joues[0].debut >= joues[0].duree);
        QVERIFY(joues[2].debut - joues[1].debut >= joues[1].duree);
    }
};

QTEST_MAIN(TestLogique)
#include "test_logique.moc"
