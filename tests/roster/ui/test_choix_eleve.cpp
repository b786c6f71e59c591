// The roster window driven as a pupil would: typing, clicking, F8 and Escape.
#include "balayage.hpp"
#include "choix_eleve.hpp"
#include "arbre_accessible.hpp"
#include "liste_fiches.hpp"
#include "dossier_classe_de_test.hpp"
#include "doubles_fenetres.hpp"
#include "dossiers_de_test.hpp"
#include "fenetres_jeu.hpp"
#include "horloge_de_test.hpp"
#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "polices_livrees.hpp"
#include "son_muet.hpp"
#include "fichier_code.hpp"
#include "reglages_classe.hpp"
#include "texte_qt.hpp"

#include "fichiers_temporaires.hpp"
#include "texte_de_test.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <future>

// Each test gets fresh folders from init(), builds its roster through ouvre() or by hand, and
// checks what the roster did through the records of messages shown and windows opened.
class TestChoixEleve : public QObject {
    Q_OBJECT

    std::unique_ptr<DossiersDeTest> m_dossiers;
    // Holds every message shown, in montres. It also answers each question with the next value
    // queued in reponses.
    MessagesEnregistres m_messages;
    // Records the names of the windows opened (ouvertes) and the last file passed (fichier). It
    // runs pendantLaFenetre while a window is open, which lets a test act or look "during" the
    // game.
    FenetresEnregistrees m_fenetres;
    DossierClasseDeTest m_dossier;
    // Declared last, so it is destroyed before the members passed to its constructor if a test
    // leaves it set. cleanup() also resets it first.
    std::unique_ptr<ChoixEleve> m_roster;

    // The reports folder path ends with a separator: file names are appended to it directly, as in
    // bilans() + "lea.txt".
    const std::string& bilans() const { return m_dossiers->chemins.bilans; }
    void ecritFiche(const std::string& fichier, const std::string& texte) const {
        m_dossiers->ecritFiche(fichier, texte);
    }

    // qFatal stops the whole run when a control is missing, instead of letting a later call use a
    // null pointer.
    template <typename T> T* enfant(const char* nom) {
        auto* w = m_roster->findChild<T*>(QString::fromUtf8(nom));
        if (w == nullptr) {
            qFatal("control %s is missing", nom);
        }
        return w;
    }
    QLineEdit* saisie() { return enfant<QLineEdit>("Saisie_Nom"); }
    QListWidget* liste() { return enfant<QListWidget>("Liste_Joueurs"); }
    QPushButton* bouton(const char* nom) { return enfant<QPushButton>(nom); }

    // A failing QVERIFY inside this helper only returns from the helper. The failure is still
    // recorded, and the calling test goes on.
    void ouvre() {
        m_roster =
            std::make_unique<ChoixEleve>(m_messages, m_fenetres, m_dossier, m_dossiers->chemins,
                                         m_dossier.lis(m_dossiers->chemins.bilans));
        m_roster->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_roster.get()));
    }

    // ASCII characters go through keyClick. Others have no key code, so they are sent as an
    // unknown key carrying the character as text. The box gets the focus first so the keys land in
    // it.
    void tape(const QString& texte) {
        saisie()->setFocus();
        for (const QChar c : texte) {
            if (c.unicode() < 128) {
                QTest::keyClick(saisie(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, saisie(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }

    QStringList entrees() {
        QStringList textes;
        for (int i = 0; i < liste()->count(); ++i) {
            textes << liste()->item(i)->text();
        }
        return textes;
    }

    // Clicks the middle of the row, in the viewport's coordinates, the way a pupil would pick a
    // name.
    void selectionne(int ligne) {
        const QRect zone = liste()->visualItemRect(liste()->item(ligne));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, zone.center());
    }

private slots:
    // The faces the game ships, loaded as the game loads them where the system lacks
    // its own (Windows without Arial).
    void initTestCase() { ChargePolicesLivrees(std::string(ZAPELO_RESSOURCES_DIR) + "/polices/"); }
    // Runs before each test: new temporary folders, and empty message and window records.
    void init() {
        m_dossiers = std::make_unique<DossiersDeTest>();
        m_messages = {};
        m_fenetres = {};
    }
    // The roster is reset before the folders, so it is gone before its folders are.
    void cleanup() {
        m_roster.reset();
        m_dossiers.reset();
    }

    // With the folder removed, opening the roster must create it. With an empty list and an empty
    // box, every action button stays disabled and the box has the focus.
    void demarreSansDossierDeBilans() {
        std::filesystem::remove_all(bilans());
        ouvre();
        // Seen in the empty box by a child who would not find the tool tip.
        QCOMPARE(saisie()->placeholderText(), QStringLiteral("Écris ton prénom"));
        QVERIFY(Fn_EstDossier(bilans()));
        QCOMPARE(liste()->count(), 0);
        QVERIFY(!bouton("Btn_Score")->isEnabled());
        QVERIFY(!bouton("Btn_Ajouter")->isEnabled());
        QVERIFY(!bouton("Btn_Commencer")->isEnabled());
        QCOMPARE(m_roster->windowTitle(), QStringLiteral("Zapelo"));
        QVERIFY(saisie()->hasFocus());
        QVERIFY(m_messages.montres.empty());
    }

    // The icon in the sizes a task bar shows, and every text in a face that is
    // installed, the entry box and the list in a fixed-pitch one.
    void iconeEtPolicesPretesAuPremierDessin() {
        // Every icon size must be at most 48 px. The box, the list and the label named etiq(0)
        // must use a family the font database has.
        ouvre();
        const auto tailles = m_roster->windowIcon().availableSizes();
        QVERIFY(!tailles.isEmpty());
        for (const QSize& taille : tailles) {
            QVERIFY2(taille.width() <= 48 && taille.height() <= 48,
                     qPrintable(QStringLiteral("%1 px").arg(taille.width())));
        }
        for (const QWidget* texte : {static_cast<QWidget*>(saisie()),
                                     static_cast<QWidget*>(liste()), enfant<QWidget>("etiq(0)")}) {
            QVERIFY2(QFontDatabase::hasFamily(texte->font().family()),
                     qPrintable(texte->font().family()));
        }
        QVERIFY(QFontInfo(saisie()->font()).fixedPitch());
        QVERIFY(QFontInfo(liste()->font()).fixedPitch());
    }

    void dossierDeBilansImpossibleACreer() {
        std::filesystem::remove_all(bilans());
        // The path without its final separator is written as a plain file. A file then takes the
        // folder's place, and the folder cannot be created.
        EcritOctets(bilans().substr(0, bilans().size() - 1), "un fichier");
        ouvre();
        QCOMPARE(m_messages.montres.size(), size_t(1));
        const auto& message = m_messages.montres.front();
        QCOMPARE(message.titre, QStringLiteral("Problème !"));
        QVERIFY(message.texte.startsWith(
            QStringLiteral("Une erreur est survenue lors de la tentative de création de :\n")));
        QVERIFY(message.texte.contains(QString::fromStdString(bilans())));
        QCOMPARE(message.icone, IconeMessage::Exclamation);
        QCOMPARE(liste()->count(), 0);
    }

    // "Léa" gives the file lea.txt and a record with score 0 and level 1. Its entry is "Léa"
    // padded to 30 columns (3 + 27 spaces) followed by the file name.
    void ajouteUnJoueur() {
        ouvre();
        tape(QStringLiteral("Léa"));
        QVERIFY(bouton("Btn_Ajouter")->isEnabled());
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);

        QCOMPARE(Fn_LitFichierCode(bilans() + "lea.txt"),
                 Cp("[nom]Léa\r\n[score]0\r\n[courant]1\r\n"));
        QCOMPARE(entrees(), QStringList{QStringLiteral("Léa") + QString(27, ' ') + "lea.txt"});
        QVERIFY(liste()->currentItem()->isSelected());
        QVERIFY(bouton("Btn_Commencer")->isEnabled());
        QVERIFY(saisie()->text().isEmpty());
        QVERIFY(!bouton("Btn_Ajouter")->isEnabled());
        QVERIFY(bouton("Btn_Score")->isEnabled());
    }

    // The expected order ignores case and accents: "Élise" falls between "bob" and "Zoe". Space on
    // the focused button adds the name just as a click does.
    void nomsTriesSansEgardALaCasse() {
        ecritFiche("zoe.txt", Fn_TexteNouveauJoueur("Zoe"));
        ecritFiche("bob.txt", Fn_TexteNouveauJoueur("bob"));
        ouvre();
        tape(QStringLiteral("Élise"));
        QTest::keyClick(bouton("Btn_Ajouter"), Qt::Key_Space);
        tape(QStringLiteral("Anna"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QStringList noms;
        for (const auto& entree : entrees()) {
            // left(30).trimmed() keeps only the name column without its padding.
            noms << entree.left(30).trimmed();
        }
        QCOMPARE(noms, (QStringList{"Anna", "bob", "Élise", "Zoe"}));
    }

    // "Élodie" leads to the same file as the existing "elodie", so it is refused. The box keeps
    // the text, the list keeps one row, and the file's bytes are unchanged.
    void refuseUnNomDejaPris() {
        ecritFiche("elodie.txt", Fn_TexteNouveauJoueur("elodie"));
        ouvre();
        const auto avant = Fn_LitFichierCode(bilans() + "elodie.txt");
        tape(QStringLiteral("Élodie"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        QCOMPARE(m_messages.montres[0].texte,
                 QStringLiteral("Un fichier existe déjà pour ce nom\nProposez-en un autre."));
        QCOMPARE(m_messages.montres[0].titre, QStringLiteral("Zapelo"));
        QCOMPARE(m_messages.montres[0].icone, IconeMessage::Aucune);
        QCOMPARE(saisie()->text(), QStringLiteral("Élodie"));
        QCOMPARE(liste()->count(), 1);
        QCOMPARE(Fn_LitFichierCode(bilans() + "elodie.txt"), avant);
    }

    // setText skips the typing path so the character reaches the box. The name is refused with one
    // message, and no file is written.
    void refuseUnNomQueLeJeuNeSaitPasEcrire() {
        ouvre();
        saisie()->setText(QStringLiteral("Li 李"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        QVERIFY(m_messages.montres[0].texte.contains(QStringLiteral("Proposez-en un autre.")));
        QCOMPARE(liste()->count(), 0);
        QVERIFY(std::filesystem::is_empty(bilans()));
    }

    // The box takes 29 characters and drops the "yz". The entry is then 29 'x', one space, and the
    // 29-'x' file name.
    void nomsLimitesEtNomsBlancs() {
        ouvre();
        const QString long29(29, 'x');
        tape(long29 + "yz");
        QCOMPARE(saisie()->text(), long29);
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(entrees().front(), long29 + " " + long29 + ".txt");

        // Spaces count for the button; the name they make is refused.
        tape(QStringLiteral("   "));
        QVERIFY(bouton("Btn_Ajouter")->isEnabled());
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        // The test checks that no "_.txt" was created and the list still holds only the first
        // name.
        QVERIFY(!Fn_FichierExiste(bilans() + "_.txt"));
        QCOMPARE(liste()->count(), 1);
    }

    // The folder is removed after the list was read, so the write fails. The message names the
    // pupil or the file, and the typed name stays in the box.
    void ecritureImpossibleSignalee() {
        ouvre();
        std::filesystem::remove_all(bilans());
        tape(QStringLiteral("Lou"));
        QTest::mouseClick(bouton("Btn_Ajouter"), Qt::LeftButton);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        QVERIFY(m_messages.montres[0].texte.contains(QStringLiteral("Lou")) ||
                m_messages.montres[0].texte.contains(QStringLiteral("lou.txt")));
        QCOMPARE(liste()->count(), 0);
        QCOMPARE(saisie()->text(), QStringLiteral("Lou"));
    }

    // F8 with no row selected asks nothing. After a selection, a "no" answer keeps the file. F8
    // pressed in the name box then deletes the selected record after a "yes". Scores stays enabled
    // with the list empty.
    void effaceAvecF8() {
        ecritFiche("lea.txt", Fn_TexteFiche("Léa", 4, 81));
        ouvre();
        QVERIFY(bouton("Btn_Score")->isEnabled());

        QTest::keyClick(liste(), Qt::Key_F8);
        QVERIFY(m_messages.montres.empty());

        selectionne(0);
        m_messages.reponses = {false};
        QTest::keyClick(liste(), Qt::Key_F8);
        QCOMPARE(m_messages.montres.back().texte, QStringLiteral("Voulez-vous effacer Léa ?"));
        QVERIFY(m_messages.montres.back().question);
        QVERIFY(Fn_FichierExiste(bilans() + "lea.txt"));

        m_messages.reponses = {true};
        QTest::keyClick(saisie(), Qt::Key_F8);
        QVERIFY(!Fn_FichierExiste(bilans() + "lea.txt"));
        QCOMPARE(liste()->count(), 0);
        QVERIFY(!bouton("Btn_Commencer")->isEnabled());
        QVERIFY(bouton("Btn_Score")->isEnabled());
    }

    // With the class's setting, the child is told and nothing is asked or deleted.
    void effacementReserveALEnseignant() {
        ecritFiche("lea.txt", Fn_TexteFiche("Léa", 4, 81));
        // An empty result is what the test takes as the setting having been written.
        QVERIFY(Fn_EcritReglageClasse(bilans(), kReglageEffacement, "enseignant").empty());
        ouvre();
        selectionne(0);
        m_messages.reponses = {true};
        QTest::keyClick(liste(), Qt::Key_F8);
        QCOMPARE(m_messages.montres.size(), size_t(1));
        QVERIFY(!m_messages.montres[0].question);
        QCOMPARE(m_messages.montres[0].texte,
                 QStringLiteral("Dans ta classe, seul ton enseignant peut effacer une fiche. "
                                "Demande-lui."));
        QVERIFY(Fn_FichierExiste(bilans() + "lea.txt"));
        QCOMPARE(liste()->count(), 1);
    }

    // Each row names the control that gets Escape. An empty name means the window itself.
    void echapFermeDepuisToutControle_data() {
        QTest::addColumn<QString>("controle");
        QTest::newRow("saisie") << "Saisie_Nom";
        QTest::newRow("liste") << "Liste_Joueurs";
        QTest::newRow("fenetre") << "";
    }
    void echapFermeDepuisToutControle() {
        QFETCH(QString, controle);
        ouvre();
        QWidget* cible =
            controle.isEmpty() ? m_roster.get() : m_roster->findChild<QWidget*>(controle);
        QTest::keyClick(cible, Qt::Key_Escape);
        QVERIFY(!m_roster->isVisible());
    }

    void boutonQuitterFerme() {
        ouvre();
        QTest::mouseClick(bouton("Btn_Quitter"), Qt::LeftButton);
        QVERIFY(!m_roster->isVisible());
    }

    // A child types a name and presses Enter, then starts with Enter or a double click.
    void entreeAjouteEtCommence() {
        ouvre();
        tape(QStringLiteral("Léa"));
        QTest::keyClick(saisie(), Qt::Key_Return);
        QCOMPARE(entrees(), QStringList{QStringLiteral("Léa") + QString(27, ' ') + "lea.txt"});
        QVERIFY(saisie()->text().isEmpty());
        // Enter in an empty box adds nothing.
        QTest::keyClick(saisie(), Qt::Key_Enter);
        QCOMPARE(liste()->count(), 1);
        QVERIFY(m_messages.montres.empty());

        // After a refill nothing is selected; Tab to the list puts the keyboard on
        // the first name without selecting it, and Enter starts that pupil.
        m_roster->Chargejoueurs();
        saisie()->setFocus();
        QTest::keyClick(saisie(), Qt::Key_Tab);
        QVERIFY(liste()->hasFocus());
        QTest::keyClick(liste(), Qt::Key_Return);
        // Return on the list starts the first pupil, opening the board with lea.txt.
        QCOMPARE(m_fenetres.ouvertes, QStringList{"plateau"});
        QCOMPARE(m_fenetres.fichier, std::string("lea.txt"));

        const QRect zone = liste()->visualItemRect(liste()->item(0));
        // A double click is a first click, then the second one.
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, zone.center());
        QTest::mouseDClick(liste()->viewport(), Qt::LeftButton, {}, zone.center());
        // The double click opens the board a second time. The first click alone opens nothing,
        // since the list still holds one window.
        QCOMPARE(m_fenetres.ouvertes, (QStringList{"plateau", "plateau"}));
    }

    // The list sorts to Léa, Max and Sans niveau. Léa's record opens the results window; the other
    // two open the board, including the record that has only a name.
    void commenceOuvreLePlateauOuLesResultats() {
        ecritFiche("lea.txt", Fn_TexteFiche("Léa", 89, 500));
        ecritFiche("max.txt", Fn_TexteFiche("Max", 12, 300));
        ecritFiche("sans.txt", "[nom]Sans niveau\r\n");
        ouvre();
        QCOMPARE(liste()->count(), 3);
        bool selectionPendant = true;
        // While the window is open the row must still be current. The checks after each click show
        // that the selection is cleared and Commencer is disabled on return.
        m_fenetres.pendantLaFenetre = [&] { selectionPendant = liste()->currentItem() != nullptr; };

        for (int ligne = 0; ligne < 3; ++ligne) {
            selectionne(ligne);
            QVERIFY(bouton("Btn_Commencer")->isEnabled());
            QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
            QVERIFY(selectionPendant);
            QVERIFY(liste()->currentItem() == nullptr || !liste()->currentItem()->isSelected());
            QVERIFY(!bouton("Btn_Commencer")->isEnabled());
        }
        QCOMPARE(m_fenetres.ouvertes, (QStringList{"resultats", "plateau", "plateau"}));
        QCOMPARE(QString::fromStdString(m_fenetres.fichier), QStringLiteral("sans.txt"));
    }

    // A share that never answers Tom's read: the window is there at once with the
    // others, takes a new name while it waits, shows Tom unavailable (greyed, not
    // chosen) after Classe::kDelaiLecture, and lists him when the read comes back.
    void fenetreSansAttendreUneFicheQuiBloque() {
        for (const char* nom : {"Anna", "Tom", "Zoe"}) {
            ecritFiche(Fn_NomFichier(nom) + ".txt", Fn_TexteNouveauJoueur(nom));
        }
        // Tom's read waits on this promise until set_value() below. The shared_future is copied
        // into the reader so each read can wait on it.
        std::promise<void> liberation;
        std::shared_future<void> libre = liberation.get_future().share();
        const auto debut = std::chrono::steady_clock::now();
        m_roster = std::make_unique<ChoixEleve>(
            m_messages, m_fenetres, m_dossier, m_dossiers->chemins,
            std::make_unique<FichesEnLecture>(bilans(), [libre](const std::string& chemin) {
                if (chemin.ends_with("tom.txt")) {
                    libre.wait();
                }
                return Fn_LectureFichierCode(chemin);
            }));
        m_roster->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_roster.get()));
        // The window must show within 2 s, so opening does not wait for Tom's blocked read.
        QVERIFY(std::chrono::steady_clock::now() - debut < std::chrono::seconds(2));
        const auto noms = [this] {
            QStringList noms;
            for (int i = 0; i < liste()->count(); ++i) {
                noms << liste()->item(i)->text().left(30).trimmed();
            }
            return noms;
        };
        QCOMPARE(noms(), (QStringList{"Anna", "Zoe"}));
        tape(QStringLiteral("Lou"));
        QTest::keyClick(saisie(), Qt::Key_Return);
        QCOMPARE(noms(), (QStringList{"Anna", "Lou", "Zoe"}));

        // Up to 6 s for Tom's row to appear. It appears after Classe::kDelaiLecture, named "tom"
        // after his file since his record has not been read.
        QTRY_COMPARE_WITH_TIMEOUT(liste()->count(), 4, 6000);
        QListWidgetItem* tom = liste()->item(2);
        QCOMPARE(tom->text().left(30).trimmed(), QStringLiteral("tom"));
        QVERIFY(!(tom->flags() & Qt::ItemIsEnabled));
        QVERIFY2(tom->toolTip().contains(QStringLiteral("Appelle ton enseignant")),
                 qPrintable(tom->toolTip()));
        // Clicking the disabled row must not make it the current item.
        selectionne(2);
        QVERIFY(liste()->currentItem() != tom);

        liberation.set_value();
        // Once the read returns, the row takes the record's name "Tom" and becomes enabled, with
        // no message shown.
        QTRY_COMPARE_WITH_TIMEOUT(noms(), (QStringList{"Anna", "Lou", "Tom", "Zoe"}), 3000);
        QVERIFY(liste()->item(2)->flags() & Qt::ItemIsEnabled);
        QVERIFY(m_messages.montres.empty());
    }

    // A record that is there but cannot be read (larger than any record): listed greyed
    // by its file's name, it opens no board; the pupil is told, by that name, to call
    // the teacher; F8 deletes nothing and says where the file stays.
    void ficheIllisibleNOuvreRien() {
        ecritFiche("max.txt", Fn_TexteFiche("Max", 12, 300));
        const std::string illisible = bilans() + "lea.txt";
        EcritOctets(illisible, std::string(8192, 'A'));
        ouvre();
        QCOMPARE(liste()->count(), 2);
        QListWidgetItem* lea = liste()->item(0);
        QCOMPARE(lea->text().left(30).trimmed(), QStringLiteral("lea"));
        // The unreadable row is drawn in grey and its tool tip starts with the reason.
        QCOMPARE(lea->foreground().color(), QColor(128, 128, 128));
        QVERIFY2(lea->toolTip().startsWith(QStringLiteral("Cette fiche ne peut pas être lue")),
                 qPrintable(lea->toolTip()));

        selectionne(0);
        QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
        QVERIFY(m_fenetres.ouvertes.isEmpty());
        QVERIFY(m_roster->isVisible());
        QCOMPARE(m_messages.montres.size(), size_t(1));
        const auto& message = m_messages.montres.back();
        QVERIFY2(
            message.texte.startsWith(QStringLiteral("La fiche de lea ne peut pas être lue :\n")),
            qPrintable(message.texte));
        QVERIFY(message.texte.endsWith(QStringLiteral("\nAppelle ton enseignant.")));
        QCOMPARE(message.icone, IconeMessage::Exclamation);

        m_messages.reponses = {true};
        // F8 with a "yes" queued asks no question. The message names the file in parentheses, and
        // the file's bytes are left as they were.
        QTest::keyClick(liste(), Qt::Key_F8);
        QCOMPARE(m_messages.montres.size(), size_t(2));
        QVERIFY(!m_messages.montres.back().question);
        QVERIFY2(m_messages.montres.back().texte.contains(QStringLiteral("(lea.txt)")),
                 qPrintable(m_messages.montres.back().texte));
        QCOMPARE(LitOctets(illisible), std::string(8192, 'A'));
    }

    // A screen reader reads every control by what it does, and a name alone in the
    // list; an entry that cannot be played says so in words, not only in grey. With
    // many names, the list's scroll bar comes too.
    void rienSansNomPourUnLecteurDEcran() {
        for (int i = 0; i < 12; ++i) {
            // Names eleve00 to eleve11 hold the records "Élève 0" to "Élève 11". With the
            // unreadable lea.txt this makes 13 rows, enough to need a scroll bar.
            ecritFiche(QStringLiteral("eleve%1.txt").arg(i, 2, 10, QLatin1Char('0')).toStdString(),
                       Fn_TexteFiche(QStringLiteral("Élève %1").arg(i).toStdString(), 1, 0));
        }
        EcritOctets(bilans() + "lea.txt", std::string(8192, 'A'));
        ouvre();
        // Text in the box and a selected row put more controls in an active state before the
        // check.
        tape(QStringLiteral("Zoé"));
        selectionne(0);
        const QStringList sansNom = Fn_ElementsSansNom(m_roster.get());
        QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u'\n') + QStringLiteral("\n") +
                                               Fn_ArbreAccessible(m_roster.get())));
        for (const char* nom : {"Écris ton prénom", "Les joueurs", "Ajouter le nom à la liste",
                                "Commencer la partie", "Scores", "Quitter", "Élève 0"}) {
            QVERIFY2(Fn_ElementNomme(m_roster.get(), QString::fromUtf8(nom)) != nullptr,
                     qPrintable(Fn_ArbreAccessible(m_roster.get())));
        }
        // The rows scrolled out of the list are out of reach until the list scrolls.
        liste()->scrollToBottom();
        // The unreadable row is read as "lea, indisponible", not only shown in grey.
        QVERIFY(Fn_ElementNomme(m_roster.get(), QStringLiteral("lea, indisponible")) != nullptr);
        QVERIFY(Fn_ElementsSansNom(m_roster.get()).isEmpty());
        QVERIFY(Fn_ElementNomme(m_roster.get(), QStringLiteral("Fond")) == nullptr);
    }

    // One switch: the focus steps by itself through the names and the buttons that can
    // be pressed, never into the name box, and Space starts the name it stands on.
    void balayageAUnSeulContacteur() {
        ecritFiche("ana.txt", Fn_TexteFiche("Ana", 3, 0));
        ecritFiche("bob.txt", Fn_TexteFiche("Bob", 5, 0));
        // The last argument is one hour, so the scan timer never steps during the test and only
        // avance() moves the focus.
        m_roster = std::make_unique<ChoixEleve>(
            m_messages, m_fenetres, m_dossier, m_dossiers->chemins, m_dossier.lis(bilans()),
            QSize(), nullptr, StyleTexte{}, std::chrono::hours(1));
        m_roster->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_roster.get()));
        QTRY_COMPARE(liste()->count(), 2);
        auto* balayage = enfant<Balayage>("Balayage");
        QStringList vus;
        for (int pas = 0; pas < 7; ++pas) {
            balayage->avance();
            QWidget* focus = m_roster->focusWidget();
            // When the focus is on the list, the current row's name is recorded; otherwise the
            // control's object name.
            vus << (focus == liste() ? liste()->currentItem()->text().left(30).trimmed()
                                     : focus->objectName());
        }
        // Ana and Bob come first. Then come only the enabled buttons: Ajouter is absent since the
        // box is empty. After Btn_Score the scan wraps round to the names.
        QCOMPARE(vus, (QStringList{"Ana", "Bob", "Btn_Commencer", "Btn_Quitter", "Btn_Score", "Ana",
                                   "Bob"}));
        // Bob is current after the seventh step, so Space starts bob.txt.
        QTest::keyClick(liste(), Qt::Key_Space);
        QCOMPARE(m_fenetres.ouvertes, QStringList{QStringLiteral("plateau")});
        QCOMPARE(m_fenetres.fichier, "bob.txt");
    }

    // A record written while the board is open appears once the window returns: the list is read
    // again, giving 2 rows.
    void listeRelueApresLaFenetre() {
        ecritFiche("max.txt", Fn_TexteFiche("Max", 12, 300));
        ouvre();
        m_fenetres.pendantLaFenetre = [this] { ecritFiche("zoe.txt", Fn_TexteFiche("Zoe", 1, 0)); };
        selectionne(0);
        QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
        QCOMPARE(liste()->count(), 2);
    }

    // A list left open on one computer while names are added and deleted on another:
    // it follows, and what the child has chosen and is typing stays.
    void listeOuverteSuitLesAutresPostes() {
        for (const char* nom : {"Lea", "Max", "Zoe"}) {
            ecritFiche(QString::fromLatin1(nom).toLower().toStdString() + ".txt",
                       Fn_TexteNouveauJoueur(nom));
        }
        ouvre();
        selectionne(1);
        tape(QStringLiteral("No"));
        ecritFiche("noe.txt", Fn_TexteNouveauJoueur(Cp("Noé")));
        std::filesystem::remove(bilans() + "zoe.txt");
        // relis() reads the folder again, possibly finishing later, hence the QTRY wait. Max stays
        // selected, and the box keeps both "No" and the focus.
        m_roster->relis();
        const auto noms = [this] {
            QStringList noms;
            for (const auto& entree : entrees()) {
                noms << entree.left(30).trimmed();
            }
            return noms;
        };
        QTRY_COMPARE(noms(), (QStringList{"Lea", "Max", QStringLiteral("Noé")}));
        QVERIFY(liste()->currentItem()->isSelected());
        QCOMPARE(liste()->currentItem()->text().left(3), QStringLiteral("Max"));
        QVERIFY(bouton("Btn_Commencer")->isEnabled());
        QCOMPARE(saisie()->text(), QStringLiteral("No"));
        QVERIFY(saisie()->hasFocus());

        // The name chosen deleted elsewhere: nothing stays chosen, not its neighbour.
        std::filesystem::remove(bilans() + "max.txt");
        m_roster->relis();
        QTRY_COMPARE(noms(), (QStringList{"Lea", QStringLiteral("Noé")}));
        QVERIFY(liste()->selectedItems().isEmpty());
        QVERIFY(!bouton("Btn_Commencer")->isEnabled());
    }

    // Five names whole in the list, its focus frame drawn.
    void cinqNomsEntiers() {
        for (const char* nom : {"Alexandrine", "Bastien", "Camille", "Maximilienne", "Tom"}) {
            ecritFiche(QString::fromLatin1(nom).toLower().toStdString() + ".txt",
                       Fn_TexteNouveauJoueur(nom));
        }
        ouvre();
        liste()->setFocus();
        QCOMPARE(liste()->count(), 5);
        for (int i = 0; i < 5; ++i) {
            const QRect rangee = liste()->visualItemRect(liste()->item(i));
            // Only its height: the file name runs on past the list's right edge.
            QVERIFY2(rangee.top() >= 0 && rangee.bottom() < liste()->viewport()->height(),
                     qPrintable(QStringLiteral("row %1 at %2..%3, the list %4 high")
                                    .arg(i)
                                    .arg(rangee.top())
                                    .arg(rangee.bottom())
                                    .arg(liste()->viewport()->height())));
        }
    }

    // The class folder holds the listing itself: the roster is there at once, takes a
    // name, and lists the records once the folder lets them through.
    void listeRetenueNeRetientPasLeRoster() {
        for (const char* nom : {"Anna", "Tom"}) {
            ecritFiche(Fn_NomFichier(nom) + ".txt", Fn_TexteNouveauJoueur(nom));
        }
        // Reads of the class folder are held until relacheLectures(), so the list starts empty.
        m_dossier.retiensLectures();
        ouvre();
        QCOMPARE(liste()->count(), 0);
        tape(QStringLiteral("Lou"));
        QVERIFY(bouton("Btn_Ajouter")->isEnabled());
        // After 300 ms the window can still be grabbed as an image and the box takes a name, so it
        // is not held by the listing.
        QTest::qWait(300);
        QVERIFY(!m_roster->grab().isNull());
        QCOMPARE(liste()->count(), 0);
        m_dossier.relacheLectures();
        QTRY_COMPARE(liste()->count(), 2);
        QCOMPARE(saisie()->text(), QStringLiteral("Lou"));
    }

    // The roster must be hidden while the results window is open and shown again once it closes.
    void scoresCacheLeRosterPendantLesResultats() {
        ecritFiche("max.txt", Fn_TexteFiche("Max", 12, 300));
        ouvre();
        bool visiblePendant = true;
        m_fenetres.pendantLaFenetre = [&] { visiblePendant = m_roster->isVisible(); };
        QTest::mouseClick(bouton("Btn_Score"), Qt::LeftButton);
        QCOMPARE(m_fenetres.ouvertes, QStringList{"resultats"});
        QVERIFY(!visiblePendant);
        QVERIFY(m_roster->isVisible());
    }

    // This test uses the real game windows in place of the recording double, with a muted sound
    // player and a test clock.
    void joueurTermineVoitLaVraieFenetreDesResultats() {
        ecritFiche("lea.txt", Fn_TexteFiche("Léa", 89, 500));
        LecteurSonMuet son;
        const HorlogeDeTest horloge;
        DossierClasseDeTest classe;
        FenetresJeu vraies(son, m_messages, horloge, classe, m_dossiers->chemins);
        ChoixEleve roster(m_messages, vraies, classe, m_dossiers->chemins,
                          classe.lis(m_dossiers->chemins.bilans));
        roster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&roster));
        auto* laListe = roster.findChild<QListWidget*>("Liste_Joueurs");
        laListe->setCurrentRow(0);
        QString ouverte;
        QString champion;
        // The callback runs on the next modal window. It records its object name and champion
        // label, then clicks Quitter so the modal call returns and the test can go on.
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            ouverte = fenetre->objectName();
            if (auto* etiquette = fenetre->findChild<QLabel*>("Etiq_Champion")) {
                champion = etiquette->text();
            }
            QTest::mouseClick(fenetre->findChild<QPushButton*>("Btn_Quitter"), Qt::LeftButton);
        });
        QTest::mouseClick(roster.findChild<QPushButton*>("Btn_Commencer"), Qt::LeftButton);
        QCOMPARE(ouverte, QStringLiteral("Final"));
        // The record written with 500 shows as "000500 - Léa" in the champion label.
        QCOMPARE(champion, QStringLiteral("000500 - Léa"));
    }
};

// Builds the application, runs every private slot of TestChoixEleve in turn, and returns the
// failure count.
QTEST_MAIN(TestChoixEleve)
#include "test_choix_eleve.moc"
