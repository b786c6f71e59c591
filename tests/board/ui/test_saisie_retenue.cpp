// While the board plays what a command asked for, a click and a key, one posted
// before and one meanwhile, never reach a window, not even afterwards; the timer and
// the repaint asked meanwhile do not wait; a click after the end arrives at once.
#include "saisie_retenue.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Records the input it receives and counts its paintings.
class Temoin : public QWidget {
public:
    std::vector<QEvent::Type> saisies;
    int peintures = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override { note(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { note(e); }
    void keyPressEvent(QKeyEvent* e) override { note(e); }
    void paintEvent(QPaintEvent*) override { ++peintures; }

private:
    void note(QEvent* e) { saisies.push_back(e->type()); }
};

QMouseEvent* Clic(QEvent::Type type) {
    return new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                           Qt::NoModifier);
}

} // namespace

class TestSaisieRetenue : public QObject {
    Q_OBJECT

private slots:
    void saisieJeteeMinuteriesEtPeinturesNon() {
        Temoin temoin;
        temoin.resize(50, 50);
        temoin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&temoin));
        QCoreApplication::processEvents();
        const int peinturesAvant = temoin.peintures;

        auto retenue = std::make_unique<SaisieRetenue>();
        bool minuterie = false;
        QTimer::singleShot(50, &temoin, [&] {
            minuterie = true;
            temoin.update();
            QCoreApplication::postEvent(&temoin,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        });
        QCoreApplication::postEvent(&temoin, Clic(QEvent::MouseButtonPress));
        QCoreApplication::postEvent(&temoin, Clic(QEvent::MouseButtonRelease));
        QTest::qWait(300);
        QVERIFY(minuterie);
        QVERIFY(temoin.peintures > peinturesAvant);
        retenue.reset();
        QTest::qWait(100);
        QVERIFY(temoin.saisies.empty());

        QTest::mouseClick(&temoin, Qt::LeftButton);
        const std::vector<QEvent::Type> clic = {QEvent::MouseButtonPress,
                                                QEvent::MouseButtonRelease};
        QCOMPARE(temoin.saisies, clic);
    }
};

QTEST_MAIN(TestSaisieRetenue)
#include "test_saisie_retenue.moc"
