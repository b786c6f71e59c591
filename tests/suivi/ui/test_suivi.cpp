// The teacher's window over a class of thirty: a row per pupil in the chosen order,
// the stuck ones standing out, a click showing a pupil's path, a journal that grows
// seen at the next reading, and the picture printed as one A4 page of PDF and PNG.
#include "suivi.hpp"
#include "acces_suivi.hpp"
#include "arbre_accessible.hpp"
#include "vues_suivi.hpp"

#include "classe_de_trente.hpp"
#include "dialogues_de_test.hpp"
#include "dossier_classe_de_test.hpp"
#include "fichiers_temporaires.hpp"
#include "horloge_de_test.hpp"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

class TestSuivi : public QObject {
    Q_OBJECT

private slots:
    void classeDeTrente() {
        DossierTemporaire bilans;
        HorlogeDeTest horloge;
        EcritClasseDeTrente(bilans.chemin(), horloge.maintenant());
        DialoguesDeTest dialogues;
        DossierClasseDeTest dossier;
        Suivi fenetre(horloge, dossier, {{"classe", bilans.chemin()}}, 0, ZAPELO_RESSOURCES_DIR "/",
                      dialogues);
        // The folder is read away from the window (by the tests' folder, at once): the
        // window shows what came back.
        QSignalSpy lu(&fenetre, &Suivi::lu);
        fenetre.show();
        QVERIFY(lu.wait());
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("Zapelo — suivi de la classe"));

        // Stuck first: the row under the heading is Camille's, on a pale red ground.
        auto* vue = fenetre.findChild<VueClasse*>(QStringLiteral("Tableau_Classe"));
        QVERIFY(vue != nullptr);
        const QImage tableau = vue->grab().toImage();
        const int milieu = static_cast<int>(kHauteurEntete + VueClasse::kHauteurLigne / 2);
        QCOMPARE(tableau.pixelColor(3, milieu), QColor(253, 222, 222));
        QCOMPARE(tableau.pixelColor(3, milieu + 5 * static_cast<int>(VueClasse::kHauteurLigne)),
                 QColor(Qt::white));

        // A click on a row shows that pupil's path, under the table that held the
        // whole class until then; a second click on the same pupil closes it.
        auto* parcours = fenetre.findChild<VueParcours*>(QStringLiteral("Parcours"));
        QVERIFY(!parcours->isVisible());
        std::string choisi;
        connect(vue, &VueClasse::eleveChoisi, this,
                [&choisi](const std::string& f) { choisi = f; });
        QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(40, milieu));
        QCOMPARE(choisi, std::string("camille.txt"));
        QVERIFY(parcours->isVisible());
        // A screen reader reads every row in words, the path named for its pupil.
        const QStringList sansNom = Fn_ElementsSansNom(&fenetre);
        QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u'\n')));
        QVERIFY(Fn_ElementNomme(&fenetre, QStringLiteral("Parcours de Camille")) != nullptr);
        QAccessibleInterface* lignes = QAccessible::queryAccessibleInterface(vue);
        QCOMPARE(lignes->childCount(), 30);
        const QString camille = lignes->child(0)->text(QAccessible::Name);
        QVERIFY2(camille.startsWith(QStringLiteral("Camille : niveau ")), qPrintable(camille));
        QVERIFY(camille.endsWith(QStringLiteral(", bloqué")));
        QVERIFY(lignes->child(0)->state().selected);
        auto* tri = fenetre.findChild<QComboBox*>(QStringLiteral("Tri"));
        tri->setCurrentIndex(1); // by name
        QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(40, milieu));
        QCOMPARE(choisi, std::string("adam.txt"));
        QVERIFY(parcours->isVisible());
        QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(40, milieu));
        QVERIFY(!parcours->isVisible());

        // A pupil who fails a check now is seen at the next reading.
        horloge.avance(std::chrono::seconds(30));
        Journal(bilans.chemin(), "lea.txt")
            .ecrit({horloge.maintenant(), 48, GenreEvenement::Echec, 1, 20 * 60});
        fenetre.actualise();
        QVERIFY(lu.wait());
        tri->setCurrentIndex(0);
        const QImage apres = vue->grab().toImage();
        QCOMPARE(apres.pixelColor(3, milieu + 5 * static_cast<int>(VueClasse::kHauteurLigne)),
                 QColor(253, 222, 222));

        // One A4 page, as PDF and as PNG.
        const std::string pdf = bilans.fichier("classe.pdf");
        QVERIFY(fenetre.exportePdf(QString::fromStdString(pdf)));
        const std::string octets = LitOctets(pdf);
        QVERIFY(octets.starts_with("%PDF-"));
        QCOMPARE(QByteArray::fromStdString(octets).count("/Type /Page\n") +
                     QByteArray::fromStdString(octets).count("/Type /Page\r"),
                 1);
        QVERIFY(octets.find("/MediaBox [0 0 595") != std::string::npos);
        // The teacher is told where the page went, and it stays said across readings.
        auto* enregistrement = fenetre.findChild<QLabel*>(QStringLiteral("Enregistrement"));
        const QString confirmation =
            QStringLiteral("Page enregistrée : %1")
                .arg(QDir::toNativeSeparators(QString::fromStdString(pdf)));
        QCOMPARE(enregistrement->text(), confirmation);
        QVERIFY(enregistrement->isVisible());
        fenetre.actualise();
        QVERIFY(lu.wait());
        QCOMPARE(enregistrement->text(), confirmation);
        const std::string png = bilans.fichier("classe.png");
        QVERIFY(fenetre.exportePng(QString::fromStdString(png)));
        const QImage page(QString::fromStdString(png));
        QCOMPARE(page.size(), QSize(1588, 2246));
        // The thirtieth row and the legend under it stand on the page.
        int lignesRouges = 0;
        for (int y = 0; y < page.height(); ++y) {
            lignesRouges += page.pixelColor(80, y) == QColor(253, 222, 222);
        }
        QVERIFY2(lignesRouges > 6 * 40, qPrintable(QString::number(lignesRouges)));
        QVERIFY(!fenetre.findChild<QLabel*>(QStringLiteral("Etat"))->text().isEmpty());
        QVERIFY(enregistrement->text().endsWith(".png"));
        QVERIFY(!fenetre.exportePng(QString::fromStdString(bilans.fichier("absent/classe.png"))));
        QVERIFY(enregistrement->text().startsWith(QStringLiteral("Impossible d'écrire ")));

        // A link planted at the name is replaced by the page, never written through.
        DossierTemporaire maison;
        EcritOctets(maison.fichier("notes.txt"), "mes notes");
        const std::string lien = bilans.fichier("lien.pdf");
        std::error_code sansLien;
        std::filesystem::create_symlink(maison.fichier("notes.txt"), lien, sansLien);
        if (!sansLien) {
            QVERIFY(fenetre.exportePdf(QString::fromStdString(lien)));
            QCOMPARE(LitOctets(maison.fichier("notes.txt")), std::string("mes notes"));
            QVERIFY(LitOctets(lien).starts_with("%PDF-"));
        }
    }
};

QTEST_MAIN(TestSuivi)
#include "test_suivi.moc"
