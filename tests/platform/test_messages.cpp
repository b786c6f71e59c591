// The real message boxes: the question's default answer is No, so that Enter
// never deletes a classmate, in French as in English.
#include "messages.hpp"

#include "arbre_accessible.hpp"
#include "doubles_fenetres.hpp"

#include <QPushButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

// Each slot shows a real QMessageBox through MessagesQt; the callback given to
// SurProchaineFenetreModale beforehand inspects the modal box and presses Enter to close it.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void entreeRepondNon_data() {
        QTest::addColumn<bool>("francais");
        QTest::newRow("boutons de Qt en anglais") << false;
        QTest::newRow("boutons de Qt en français") << true;
    }
    void entreeRepondNon() {
        QFETCH(bool, francais);
        QTranslator traduction;
        if (francais) {
            // The French catalogue is looked up in Qt's translations folder; without it the French
            // row is skipped, not failed.
            if (!traduction.load(QStringLiteral("qtbase_fr"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QSKIP("qtbase_fr.qm absent (paquet qt6-translations-l10n)");
            }
            // Installed before the box is built so that its standard buttons get French texts.
            QApplication::installTranslator(&traduction);
        }
        QString defaut;
        // Starts non-empty so the final comparison with an empty list fails if the callback never
        // saw a QMessageBox.
        QStringList sansNom{QStringLiteral("not shown")};
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            if (auto* boite = qobject_cast<QMessageBox*>(fenetre)) {
                // Button texts keep their mnemonic ampersand, hence "&No" or "&Non"; an empty
                // string means the box has no default button.
                defaut = boite->defaultButton() != nullptr ? boite->defaultButton()->text() : "";
                sansNom = Fn_ElementsSansNom(boite);
                // Enter presses the default button, so the answer is false only when No is that
                // default.
                QTest::keyClick(boite, Qt::Key_Return);
            }
        });
        MessagesQt messages;
        const bool oui = messages.demande(nullptr, QStringLiteral("Zapelo"),
                                          QStringLiteral("Voulez-vous effacer Léa ?"));
        // Removed as soon as the box is closed, before any check can end the row early.
        QApplication::removeTranslator(&traduction);
        QVERIFY(!oui);
        QCOMPARE(defaut, francais ? QStringLiteral("&Non") : QStringLiteral("&No"));
        QCOMPARE(sansNom, QStringList());
    }

    // A screen reader reads the box's text, its buttons and what its sign means.
    void rienSansNomPourUnLecteurDEcran_data() {
        QTest::addColumn<IconeMessage>("icone");
        QTest::addColumn<QString>("signe");
        QTest::newRow("sans signe") << IconeMessage::Aucune << QString();
        QTest::newRow("exclamation") << IconeMessage::Exclamation << QStringLiteral("Attention");
        QTest::newRow("critique") << IconeMessage::Critique << QStringLiteral("Erreur");
    }
    void rienSansNomPourUnLecteurDEcran() {
        QFETCH(IconeMessage, icone);
        QFETCH(QString, signe);
        // Same sentinel as above: it stays non-empty if the callback never ran.
        QStringList sansNom{QStringLiteral("not shown")};
        bool signeNomme = false;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            sansNom = Fn_ElementsSansNom(fenetre);
            // A row without a sign checks only for unnamed elements; otherwise some element must
            // carry the sign's name.
            signeNomme = signe.isEmpty() || Fn_ElementNomme(fenetre, signe) != nullptr;
            if (!sansNom.isEmpty() || !signeNomme) {
                // On failure the whole accessible tree goes to the log to show which element lacks
                // a name.
                qWarning("%s", qPrintable(Fn_ArbreAccessible(fenetre)));
            }
            QTest::keyClick(fenetre, Qt::Key_Return);
        });
        MessagesQt().affiche(nullptr, QStringLiteral("Zapelo"),
                             QStringLiteral("Le nom est vide\nÉcrivez d'abord un nom."), icone);
        QCOMPARE(sansNom, QStringList());
        QVERIFY(signeNomme);
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
