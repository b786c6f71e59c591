// Saving from the board when the reports folder fails under it: removed, made
// read-only, or on a full disk while the board is open. The pupil is told in
// French, the game goes on, nothing already saved is lost, and once the fault is
// gone the next check saves again.
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"

#include "fichiers_temporaires.hpp"
#include "pannes_de_disque.hpp"
#include "plateau_de_test.hpp"
#include "texte_de_test.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The three faults the data rows choose among; each row runs the whole test once.
enum class Panne { DossierSupprime, LectureSeule, DisquePlein };

// Lists a folder's entry names sorted, so two listings taken at different times compare equal
// whatever order the directory returns them in; a leftover half-written file would show up as an
// extra name.
std::vector<std::string> Fn_Noms(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier)) {
        noms.push_back(entree.path().filename().string());
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

Q_DECLARE_METATYPE(Panne)

class TestSauvegardeEnPanne : public QObject {
    Q_OBJECT

    std::unique_ptr<PlateauDeTest> m_jeu;
    // Points into the board owned by m_jeu; it is set by ouvre in sauvegardeEnPanne, so
    // reussitLeNiveauUn may only run after that.
    Logique* m_plateau = nullptr;

    std::string fiche() const {
        return Fn_CheminFichier(m_jeu->dossiers.chemins.bilans, PlateauDeTest::kFichier);
    }
    QPushButton* bouton(const char* nom) { return m_jeu->pilote->bouton(nom); }

    // Requires the board at level 1; placing the whole solution and checking is what makes the
    // board save, and a zero error count proves the level was passed.
    void reussitLeNiveauUn() {
        QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("étape n°: 1/88")));
        m_jeu->pilote->poseTout(Fn_SolutionDuNiveau(m_jeu->dossiers.chemins.ressources, 1));
        m_jeu->pilote->verifie();
        QCOMPARE(m_plateau->partie().nbErreurs(), 0);
    }

private slots:
    void init() { m_jeu = std::make_unique<PlateauDeTest>(); }
    void cleanup() { m_jeu.reset(); }

    void sauvegardeEnPanne_data() {
        QTest::addColumn<Panne>("panne");
        QTest::newRow("dossier des bilans supprimé") << Panne::DossierSupprime;
        QTest::newRow("dossier des bilans en lecture seule") << Panne::LectureSeule;
        QTest::newRow("disque plein") << Panne::DisquePlein;
    }
    void sauvegardeEnPanne() {
        QFETCH(Panne, panne);
        const std::string& bilans = m_jeu->dossiers.chemins.bilans;
        // bilans ends with a separator, so dropping its last character gives the folder itself, as
        // remove_all, DossierFige and the small disk need: "/tmp/x/bilans/" becomes
        // "/tmp/x/bilans".
        const std::string dossier = bilans.substr(0, bilans.size() - 1);
        std::unique_ptr<PetitDisque> disque;
        if (panne == Panne::DisquePlein) {
            // The 64 KiB disk is mounted on the folder before the record is written, so the record
            // lives on it; where mounting is impossible the row is skipped rather than failed.
            disque = std::make_unique<PetitDisque>(dossier, "64k");
            if (!disque->monte()) {
                QSKIP(qPrintable(QString::fromStdString(disque->pourquoiPas())));
            }
        }
        // The record is written at level 1 with score 50 before its bytes are read, so octetsAvant
        // is the saved state any failed save must leave untouched.
        m_jeu->joueur(1, 50);
        const std::string octetsAvant = LitOctets(fiche());
        m_plateau = &m_jeu->ouvre();

        std::unique_ptr<DossierFige> fige;
        QString raison;
        switch (panne) {
        case Panne::DossierSupprime:
            fs::remove_all(dossier);
            raison = QString::fromStdString(Fn_RaisonSysteme(ENOENT));
            break;
        case Panne::LectureSeule:
            fige = std::make_unique<DossierFige>(dossier);
            if (!fige->fige()) {
                QSKIP(qPrintable("dossier impossible à figer ici : " +
                                 QString::fromStdString(fige->pourquoiPas())));
            }
            qInfo("dossier figé par %s", fige->methode().c_str());
            // errno is cleared so that the reason shown is the one Fn_PeutCreer's failure set, not
            // a value left by an earlier call.
            errno = 0;
            QVERIFY(!Fn_PeutCreer(dossier));
            raison = QString::fromStdString(Fn_RaisonSysteme(errno));
            break;
        case Panne::DisquePlein:
            disque->remplit();
            raison = QString::fromStdString(Fn_RaisonSysteme(ENOSPC));
            break;
        }
        // Taken after the fault is in place; a removed folder gives an empty list.
        const auto nomsAvant = fs::exists(dossier) ? Fn_Noms(dossier) : std::vector<std::string>{};

        reussitLeNiveauUn();
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        const auto& message = m_jeu->messages.montres.front();
        QCOMPARE(message.titre, QStringLiteral("Zapelo"));
        QCOMPARE(message.texte,
                 QStringLiteral("La progression n'a pas pu être enregistrée dans :\n%1\n%2\n"
                                "Le jeu continue ; préviens ton enseignant.")
                     .arg(QString::fromStdString(fiche()), raison));
        QCOMPARE(message.icone, IconeMessage::Exclamation);
        // The game goes on: the score rolls and the next level is offered.
        QVERIFY(bouton("Btn_Commencer")->isVisible());
        // The progress in memory reaches level 2 even though the save failed.
        QCOMPARE(m_plateau->partie().progression().courant, Niveau(2));

        // With the folder gone there is no earlier record to compare, so this row ends here.
        if (panne == Panne::DossierSupprime) {
            QVERIFY(!fs::exists(dossier));
            // With no record left to read, Suite opens an empty level.
            fs::create_directory(dossier);
            QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
            QVERIFY(m_plateau->windowTitle().endsWith(QStringLiteral("étape n°: 0/88")));
            QCOMPARE(m_plateau->partie().modele().nombreBoites(), 0);
            return;
        }
        // The record saved before is whole, and no half-written file is left beside it.
        QCOMPARE(LitOctets(fiche()), octetsAvant);
        // Same sorted names as before the check: the failed save left no extra file.
        QCOMPARE(Fn_Noms(dossier), nomsAvant);

        // The fault gone, Suite starts again from the record and the next check saves.
        if (fige) {
            // Restores write access to the folder.
            fige->defait();
        } else {
            // Removing the two filler files frees room on the small disk for the next save.
            fs::remove(dossier + "/bourrage");
            fs::remove(dossier + "/bourrage2");
        }
        QTest::mouseClick(bouton("Btn_Commencer"), Qt::LeftButton);
        reussitLeNiveauUn();
        // Still one message: the second save raised none.
        QCOMPARE(m_jeu->messages.montres.size(), size_t(1));
        QCOMPARE(Fn_LitFichierCode(fiche()),
                 Fn_TexteSauvegarde(Cp("Léa"), 2, m_plateau->partie().progression().score));
        // Above 50 shows the second pass added to the score carried over from the record.
        QVERIFY(m_plateau->partie().progression().score > 50);
    }
};

int main(int argc, char* argv[]) {
    // Called before the application is built, ahead of every test.
    IsoleLesMontages();
    QApplication application(argc, argv);
    TestSauvegardeEnPanne test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sauvegarde_en_panne_posix.moc"
