// The yardsticks of the start-up figures, started as the game is started: a bare Qt
// Widgets window of the roster's size (750 x 471) with nothing in it, or, with
// --controles, the same window holding what any roster holds: a text box, a list of
// one entry and a button, in the toolkit's default font.
//   fenetre_nue [--controles]              stays open until closed
//   fenetre_nue [--controles] --ferme MS   closes itself MS ms after being shown
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setFixedSize(750, 471);
    if (arguments.contains(QStringLiteral("--controles"))) {
        (new QLineEdit(&fenetre))->setGeometry(48, 208, 161, 25);
        auto* liste = new QListWidget(&fenetre);
        liste->setGeometry(48, 240, 189, 92);
        liste->addItem(QStringLiteral("Léa"));
        (new QPushButton(QStringLiteral("OK"), &fenetre))->setGeometry(92, 340, 145, 37);
    }
    fenetre.show();
    const int ferme = arguments.indexOf(QStringLiteral("--ferme"));
    if (ferme > 0 && ferme + 1 < arguments.size()) {
        QTimer::singleShot(arguments.at(ferme + 1).toInt(), &fenetre, &QWidget::close);
    }
    return application.exec();
}
