// Composition root: makes the platform objects and opens the roster.
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return 0;
}
