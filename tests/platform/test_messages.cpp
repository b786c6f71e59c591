// The real message boxes: the question's default answer is No, so that Enter
// never deletes a classmate, in French as in English.
#include "messages.hpp"

#include "doubles_fenetres.hpp"

#include <QPushButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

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
            if (!traduction.load(QStringLiteral("qtbase_fr"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QSKIP("qtbase_fr.qm absent (paquet qt6-translations-l10n)");
            }
            QApplication::installTranslator(&traduction);
        }
        QString defaut;
        SurProchaineFenetreModale([&](QWidget* fenetre) {
            if (auto* boite = qobject_cast<QMessageBox*>(fenetre)) {
                defaut = boite->defaultButton() != nullptr ? boite->defaultButton()->text() : "";
                QTest::keyClick(boite, Qt::Key_Return);
            }
        });
        MessagesQt messages;
        const bool oui = messages.demande(nullptr, QStringLiteral("Zapelo"),
                                          QStringLiteral("Voulez-vous effacer Léa ?"));
        QApplication::removeTranslator(&traduction);
        QVERIFY(!oui);
        QCOMPARE(defaut, francais ? QStringLiteral("&Non") : QStringLiteral("&No"));
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
