// The yardstick of the start-up figures: a bare Qt Widgets window of the roster's
// size (750 x 471), with nothing in it, started as the game is started.
//   fenetre_nue              stays open until closed
//   fenetre_nue --ferme MS   closes itself MS ms after being shown
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setFixedSize(750, 471);
    fenetre.show();
    const QStringList arguments = application.arguments();
    const int ferme = arguments.indexOf(QStringLiteral("--ferme"));
    if (ferme > 0 && ferme + 1 < arguments.size()) {
        QTimer::singleShot(arguments.at(ferme + 1).toInt(), &fenetre, &QWidget::close);
    }
    return application.exec();
}
