// The yardstick: the least that a Qt program with a window does.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QLabel label("Tremio");
    label.resize(200, 100);
    label.move(label.screen()->geometry().center() - label.rect().center());
    label.show();
    return QApplication::exec();
}
