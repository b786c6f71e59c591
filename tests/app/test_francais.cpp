// Qt's own words in French whatever the computer's language: the buttons of the
// message boxes and the menu of a text box.
#include "traductions.hpp"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

class TestFrancais : public QObject {
    Q_OBJECT

private slots:
    void motsDeQtEnFrancais() {
        const auto traductions = Fn_TraductionsQt();
        if (!traductions) {
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        }
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Non"));
        QLineEdit saisie;
        const std::unique_ptr<QMenu> menu(saisie.createStandardContextMenu());
        QStringList textes;
        for (const QAction* action : menu->actions()) {
            textes << action->text();
        }
        QVERIFY2(textes.join('|').contains(QStringLiteral("Co&ller")),
                 qPrintable(textes.join('|')));
    }
};

QTEST_MAIN(TestFrancais)
#include "test_francais.moc"
