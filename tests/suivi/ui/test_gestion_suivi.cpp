// The teacher runs the class from the window: a school's list brought in, a level
// set, the class archived, a pupil deleted and taken back alone, a setting, and the
// window moved to another class of the installation.
#include "suivi.hpp"
#include "arbre_accessible.hpp"

#include "dialogues_de_test.hpp"
#include "dossier_classe_de_test.hpp"
#include "fichier_code.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"
#include "texte_de_test.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <filesystem>

class TestGestionSuivi : public QObject {
    Q_OBJECT

    template <typename T> static T* enfant(QWidget* fenetre, const char* nom) {
        auto* w = fenetre->findChild<T*>(QString::fromLatin1(nom));
        if (w == nullptr) {
            qFatal("control %s is missing", nom);
        }
        return w;
    }
    static void clique(QWidget* fenetre, const char* bouton) {
        QTest::mouseClick(enfant<QPushButton>(fenetre, bouton), Qt::LeftButton);
    }
    static void choisitEleve(QWidget* fenetre, const QString& nom) {
        auto* eleve = enfant<QComboBox>(fenetre, "Eleve");
        eleve->setCurrentIndex(eleve->findText(nom));
    }

private slots:
    void gereLaClasseDepuisLaFenetre() {
        DossierTemporaire racine;
        const std::vector<ClasseInstallee> classes{{"CE2 B", racine.chemin() + "ce2b/"},
                                                   {"CM1 A", racine.chemin() + "cm1a/"}};
        const std::string& cm1 = classes[1].dossier;
        std::filesystem::create_directory(classes[0].dossier);
        QVERIFY(
            EcritFichierCode(classes[0].dossier + "tom.txt", Fn_TexteFiche("Tom", 2, 10)).reussi);
        HorlogeDeTest horloge;
        DialoguesDeTest dialogues;
        DossierClasseDeTest dossier;
        Suivi fenetre(horloge, dossier, classes, 1, ZAPELO_RESSOURCES_DIR "/", dialogues);
        QSignalSpy lu(&fenetre, &Suivi::lu);
        fenetre.show();
        QVERIFY(lu.wait());
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("Zapelo — suivi de la classe CM1 A"));
        auto* gestion = fenetre.findChild<QWidget*>(QStringLiteral("Gestion"));
        QVERIFY(!gestion->isVisible());
        clique(&fenetre, "Btn_Gerer");
        QVERIFY(gestion->isVisible());
        QCOMPARE(gestion->windowTitle(), QStringLiteral("Zapelo — gérer la classe CM1 A"));
        for (QWidget* tenue : {static_cast<QWidget*>(&fenetre), gestion}) {
            const QStringList sansNom = Fn_ElementsSansNom(tenue);
            QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u'\n')));
        }

        // The school's file: only this class's pupils come in, and the table shows them.
        auto* compteRendu = enfant<QPlainTextEdit>(&fenetre, "CompteRendu");
        dialogues.fichiers = {QString::fromStdString(std::string(ZAPELO_SOURCE_DIR) +
                                                     "/tests/gestion/echantillons/onde-ecole.csv")};
        clique(&fenetre, "Btn_Importer");
        QVERIFY2(compteRendu->toPlainText().startsWith(
                     QStringLiteral("Léa M (lea_m.txt) : fiche créée")),
                 qPrintable(compteRendu->toPlainText()));
        QVERIFY(lu.wait());
        QCOMPARE(enfant<QComboBox>(&fenetre, "Eleve")->count(), 5);
        QVERIFY(!std::filesystem::exists(classes[0].dossier + "lea_m.txt"));

        // A level, as the board saves it.
        choisitEleve(&fenetre, QStringLiteral("Noé"));
        QVERIFY(enfant<QPushButton>(&fenetre, "Btn_Niveau")->isEnabled());
        enfant<QSpinBox>(&fenetre, "Niveau")->setValue(12);
        clique(&fenetre, "Btn_Niveau");
        QCOMPARE(Fn_LitFichierCode(cm1 + "noe.txt"), Fn_TexteFiche("Noé", 12, 0));

        // The archive, under the day's name offered.
        const QString archive = QString::fromStdString(racine.chemin() + "cm1.tar");
        dialogues.fichiers = {archive};
        clique(&fenetre, "Btn_Archiver");
        QCOMPARE(dialogues.proposes.back(), QStringLiteral("zapelo-cm1a-2026-03-12.tar"));
        QVERIFY(std::filesystem::exists(archive.toStdString()));

        // Deleting asks first; No keeps the record.
        choisitEleve(&fenetre, QStringLiteral("Noé"));
        dialogues.reponses = {false};
        clique(&fenetre, "Btn_Effacer");
        QVERIFY(dialogues.demandes.back().contains(QStringLiteral("Noé")));
        QVERIFY(Fn_FichierExiste(cm1 + "noe.txt"));
        dialogues.reponses = {true};
        clique(&fenetre, "Btn_Effacer");
        QVERIFY(!Fn_FichierExiste(cm1 + "noe.txt"));
        QVERIFY(Fn_FichierExiste(cm1 + "lea_m.txt"));

        // Noé alone comes back from the archive, at the level he had there.
        dialogues.fichiers = {archive};
        dialogues.choix = {2};
        clique(&fenetre, "Btn_Restaurer");
        QCOMPARE(dialogues.offerts.value(2), QStringLiteral("Noé"));
        QCOMPARE(Fn_LitFichierCode(cm1 + "noe.txt"), Fn_TexteFiche("Noé", 12, 0));

        // The new year asks first; No changes nothing and asks for no archive.
        dialogues.reponses = {false};
        dialogues.fichiers = {QString::fromStdString(racine.chemin() + "fin.tar")};
        clique(&fenetre, "Btn_NouvelleAnnee");
        QVERIFY(!std::filesystem::exists(racine.chemin() + "fin.tar"));
        QVERIFY(Fn_FichierExiste(cm1 + "noe.txt"));

        // A setting, written beside the records.
        auto* effacement = enfant<QCheckBox>(&fenetre, "EffacementEnseignant");
        QVERIFY(!effacement->isChecked());
        QTest::mouseClick(effacement, Qt::LeftButton, {}, QPoint(8, effacement->height() / 2));
        QVERIFY(effacement->isChecked());
        QVERIFY(LitOctets(cm1 + "classe.conf").find("effacement=enseignant\n") !=
                std::string::npos);

        // Another class of the installation: its title, its pupils, its settings.
        enfant<QComboBox>(&fenetre, "Classe")->setCurrentIndex(0);
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("Zapelo — suivi de la classe CE2 B"));
        QCOMPARE(gestion->windowTitle(), QStringLiteral("Zapelo — gérer la classe CE2 B"));
        QVERIFY(!effacement->isChecked());
        QVERIFY(lu.wait());
        auto* eleves = enfant<QComboBox>(&fenetre, "Eleve");
        QCOMPARE(eleves->count(), 1);
        QCOMPARE(eleves->itemText(0), QStringLiteral("Tom"));
    }
};

QTEST_MAIN(TestGestionSuivi)
#include "test_gestion_suivi.moc"
