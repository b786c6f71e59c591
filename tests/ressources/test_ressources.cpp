// Every file the game loads is in the delivered resource folder, opens with the
// format its name says and has the size the windows draw it at.
#include "entete_wav.hpp"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

const QString kDossier = QStringLiteral(ZAPELO_RESSOURCES_DIR);

QString Fn_Chemin(const QString& nom) {
    return QDir(kDossier).filePath(nom);
}

QStringList Fn_Lettres(const char* lettres) {
    QStringList liste;
    for (const char* c = lettres; *c != '\0'; ++c) {
        liste << QString(QLatin1Char(*c));
    }
    return liste;
}

} // namespace

class TestRessources : public QObject {
    Q_OBJECT

    static QImage image(const QString& nom, const char* format) {
        QImageReader lecteur(Fn_Chemin(nom), format);
        return lecteur.read();
    }

private slots:
    void images_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille"); // an empty dimension means "at most"
        QTest::addColumn<QSize>("maximum");
        for (int s = 0; s < 12; ++s) {
            QTest::newRow(qPrintable(QStringLiteral("fa%1").arg(s, 2, 10, QLatin1Char('0'))))
                << QStringLiteral("fa%1.bmp").arg(s, 2, 10, QLatin1Char('0')) << QSize(180, 180)
                << QSize();
        }
        QTest::newRow("fa04B") << "fa04B.bmp" << QSize() << QSize(180, 180);
        for (const auto& l : Fn_Lettres("@ABCDEFGHIJKL")) {
            QTest::newRow(qPrintable(l)) << l + ".bmp" << QSize(100, 100) << QSize();
        }
        for (const auto& l : Fn_Lettres("MNOPQRSTUVWXYZ")) {
            QTest::newRow(qPrintable(l)) << l + ".bmp" << QSize() << QSize(70, 43);
        }
        QTest::newRow("accueil") << "accueil.bmp" << QSize(682, 363) << QSize();
        QTest::newRow("final") << "final.bmp" << QSize(683, 364) << QSize();
    }
    void images() {
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        QFETCH(QSize, maximum);
        const QImage lue = image(nom, "bmp");
        QVERIFY2(!lue.isNull(), qPrintable(nom));
        if (taille.isValid()) {
            QCOMPARE(lue.size(), taille);
        } else {
            QVERIFY(lue.width() <= maximum.width() && lue.height() <= maximum.height());
        }
    }

    void piecesDeLaScene4() {
        // The piece drawn over a character on scene 4 covers its top-left 94 x 40.
        const QImage piece = image("fa04B.bmp", "bmp");
        QVERIFY(piece.width() >= 94 && piece.height() >= 40);
    }

    void symbolesSurUneLigne() {
        // Portrait, symbol, portrait: 5 + 43 + w + 43 within the 161-pixel sheet.
        for (const auto& l : Fn_Lettres("MNOPQRSTUVWXYZ")) {
            QVERIFY(5 + 43 + image(l + ".bmp", "bmp").width() + 43 <= 161);
        }
    }

    void personnagesSansBlancInterieur() {
        // Pure white is see-through: a figure's own pixels are never pure white, so
        // the 90 x 90 cell shows something of the character.
        for (const auto& l : Fn_Lettres("@ABCDEFGHIJKL")) {
            const QImage portrait = image(l + ".bmp", "bmp").convertToFormat(QImage::Format_RGB32);
            int figure = 0;
            for (int y = 0; y < 90; ++y) {
                for (int x = 0; x < 90; ++x) {
                    figure += portrait.pixel(x, y) != 0xFFFFFFFF;
                }
            }
            QVERIFY2(figure > 90 * 90 / 6, qPrintable(l));
        }
    }

    void imagesGifEtIcone() {
        const struct {
            const char* nom;
            QSize maximum;
        } cas[] = {{"oui.gif", {32, 32}},
                   {"non.gif", {32, 32}},
                   {"suite.gif", {73, 69}},
                   {"stop.gif", {73, 69}},
                   {"verifier.gif", {73, 69}}};
        for (const auto& c : cas) {
            const QImage lue = image(c.nom, "gif");
            QVERIFY2(!lue.isNull(), c.nom);
            QVERIFY2(lue.width() <= c.maximum.width() && lue.height() <= c.maximum.height(), c.nom);
        }
        QImageReader icone(Fn_Chemin("zapelo.ico"), "ico");
        QList<int> cotes;
        for (int i = 0; i < icone.imageCount(); ++i) {
            QVERIFY(icone.jumpToImage(i));
            cotes << icone.read().width();
        }
        QVERIFY(cotes.contains(16));
        QVERIFY(cotes.contains(256));
    }

    void imagesDoubles_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("alpha"); // see-through by alpha (GIF marks) or by white (BMP)
        QStringList bmp;
        for (int s = 0; s < 12; ++s) {
            bmp << QStringLiteral("fa%1").arg(s, 2, 10, QLatin1Char('0'));
        }
        bmp << "fa04B" << Fn_Lettres("@ABCDEFGHIJKLMNOPQRSTUVWXYZ") << "accueil"
            << "final";
        for (const auto& nom : bmp) {
            QTest::newRow(qPrintable(nom)) << nom << "bmp" << false;
        }
        QTest::newRow("oui") << "oui"
                             << "gif" << true;
        QTest::newRow("non") << "non"
                             << "gif" << true;
        for (const char* nom : {"suite", "stop", "verifier"}) {
            QTest::newRow(nom) << nom << "gif" << false;
        }
    }
    void imagesDoubles() {
        // Beside each picture, the same drawing at twice its size for 2x screens.
        QFETCH(QString, nom);
        QFETCH(QString, format);
        QFETCH(bool, alpha);
        const QImage simple = image(nom + "." + format, qPrintable(format));
        const QImage double_ = image(nom + "@2x.png", "png");
        QVERIFY2(!double_.isNull(), qPrintable(nom));
        QCOMPARE(double_.size(), simple.size() * 2);
        QCOMPARE(double_.hasAlphaChannel(), alpha);
    }

    void sons() {
        QStringList noms{"Reussi.wav", "B_CAMEL.wav", "b_glissad.wav", "b_goiing.wav"};
        for (const auto& l : Fn_Lettres("@ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            noms << l + ".wav" << l + "F.wav";
        }
        for (const auto& nom : noms) {
            const auto duree = Fn_DureeFichierWav(Fn_Chemin(nom).toStdString());
            QVERIFY2(duree.has_value(), qPrintable(nom));
            QVERIFY2(duree->count() > 0, qPrintable(nom));
        }
        // A check waits for each line's sound.
        QVERIFY(Fn_DureeFichierWav(Fn_Chemin("Reussi.wav").toStdString())->count() < 1000);
        QVERIFY(Fn_DureeFichierWav(Fn_Chemin("B_CAMEL.wav").toStdString())->count() < 1000);
    }

    void textes() {
        for (const char* nom : {"Fiches.txt", "etiquettes.txt", "aide.txt"}) {
            QFile fichier(Fn_Chemin(nom));
            QVERIFY2(fichier.open(QIODevice::ReadOnly), nom);
            QVERIFY2(fichier.size() > 0, nom);
        }
    }
};

QTEST_MAIN(TestRessources)
#include "test_ressources.moc"
