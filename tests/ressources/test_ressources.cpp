// Every file the game loads is in the delivered resource folder, opens with the
// format its name says and has the size the windows draw it at.
#include "entete_wav.hpp"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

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

// How long the game waits for a sound, from its header; nothing for a broken file.
std::optional<std::chrono::milliseconds> Fn_DureeLue(const QString& nom) {
    const auto octets = Fn_LitFichierWav(Fn_Chemin(nom).toStdString());
    const auto entete = octets ? Fn_LitEnteteWav(*octets) : std::nullopt;
    return entete ? std::optional(entete->duree) : std::nullopt;
}

std::chrono::milliseconds Fn_Duree(const QString& nom) {
    return Fn_DureeLue(nom).value_or(std::chrono::milliseconds{0});
}

// RMS in dBFS over the sound of a 16-bit mono WAV: from its first to its last
// sample above 0.5 % of full scale, so that silence before and after counts for
// nothing (the sound tool levels the effects on the same measure).
double Fn_NiveauEfficaceDb(const QString& nom) {
    const auto octets = Fn_LitFichierWav(Fn_Chemin(nom).toStdString());
    const auto entete = octets ? Fn_LitEnteteWav(*octets) : std::nullopt;
    if (!entete || entete->bits != 16 || entete->canaux != 1) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const std::size_t nombre = entete->tailleDonnees / 2;
    const auto echantillon = [&](std::size_t i) {
        const std::size_t p = entete->debutDonnees + 2 * i;
        return static_cast<std::int16_t>(static_cast<unsigned char>((*octets)[p]) |
                                         static_cast<unsigned char>((*octets)[p + 1]) << 8);
    };
    constexpr int kSeuil = 32768 / 200;
    std::size_t debut = 0;
    std::size_t fin = nombre;
    while (debut < fin && std::abs(echantillon(debut)) <= kSeuil) {
        ++debut;
    }
    while (fin > debut && std::abs(echantillon(fin - 1)) <= kSeuil) {
        --fin;
    }
    double somme = 0;
    for (std::size_t i = debut; i < fin; ++i) {
        const double x = echantillon(i) / 32768.0;
        somme += x * x;
    }
    return fin > debut ? 10 * std::log10(somme / static_cast<double>(fin - debut))
                       : -std::numeric_limits<double>::infinity();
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
        } cas[] = {{"oui.gif", {32, 32}},     {"non.gif", {32, 32}},      {"suite.gif", {73, 69}},
                   {"stop.gif", {73, 69}},    {"verifier.gif", {73, 69}}, {"ampoule.gif", {52, 68}},
                   {"sans_son.gif", {28, 22}}};
        for (const auto& c : cas) {
            const QImage lue = image(c.nom, "gif");
            QVERIFY2(!lue.isNull(), c.nom);
            QVERIFY2(lue.width() <= c.maximum.width() && lue.height() <= c.maximum.height(), c.nom);
        }
        for (const char* nom : {"zapelo.ico", "zapelo-suivi.ico"}) {
            QImageReader icone(Fn_Chemin(nom), "ico");
            QList<int> cotes;
            for (int i = 0; i < icone.imageCount(); ++i) {
                QVERIFY2(icone.jumpToImage(i), nom);
                cotes << icone.read().width();
            }
            QVERIFY2(cotes.contains(16) && cotes.contains(256), nom);
        }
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
        for (const char* nom : {"suite", "stop", "verifier", "ampoule", "sans_son"}) {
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
        QStringList noms{"Reussi.wav",   "B_CAMEL.wav",    "b_glissad.wav",
                         "b_goiing.wav", "tout_place.wav", "pas_a_sa_place.wav"};
        for (const auto& l : Fn_Lettres("@ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            noms << l + ".wav" << l + "F.wav";
        }
        for (const auto& nom : noms) {
            const auto duree = Fn_DureeLue(nom);
            QVERIFY2(duree.has_value(), qPrintable(nom));
            QVERIFY2(duree->count() > 0, qPrintable(nom));
        }
        // A check waits for each line's sound.
        QVERIFY(Fn_Duree("Reussi.wav").count() < 1000);
        QVERIFY(Fn_Duree("B_CAMEL.wav").count() < 1000);
    }

    void relationsDitesEnDeuxSecondesEtDemie() {
        // A sheet line is heard whole before the child forgets its start: the words
        // between the two names stay short.
        for (const auto& l : Fn_Lettres("MNOPQRSTUVWXYZ")) {
            for (const auto& nom : {l + ".wav", l + "F.wav"}) {
                QVERIFY2(Fn_Duree(nom).count() <= 2500, qPrintable(nom));
            }
        }
        // So are the hint's sentences.
        for (const char* nom : {"tout_place.wav", "pas_a_sa_place.wav"}) {
            QVERIFY2(Fn_Duree(nom).count() <= 2500, nom);
        }
    }

    void effetsSousLaVoix() {
        // Being wrong is never louder than being right, and no effect drowns the
        // voice: loudness as the RMS over the sound.
        double voix = 0;
        int nombre = 0;
        for (const auto& l : Fn_Lettres("@ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            for (const auto& nom : {l + ".wav", l + "F.wav"}) {
                voix += Fn_NiveauEfficaceDb(nom);
                ++nombre;
            }
        }
        voix /= nombre;
        const double juste = Fn_NiveauEfficaceDb("Reussi.wav");
        QVERIFY2(juste < voix, qPrintable(QStringLiteral("%1 >= %2").arg(juste).arg(voix)));
        for (const char* faux : {"B_CAMEL.wav", "b_goiing.wav"}) {
            QVERIFY2(Fn_NiveauEfficaceDb(faux) <= juste, faux);
        }
        QVERIFY(Fn_NiveauEfficaceDb("b_glissad.wav") < voix);
        // The hint's sentences are the same voice at the same level.
        for (const char* phrase : {"tout_place.wav", "pas_a_sa_place.wav"}) {
            QVERIFY2(std::abs(Fn_NiveauEfficaceDb(phrase) - voix) < 3, phrase);
        }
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
