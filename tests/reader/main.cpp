#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <iostream>

#include "platform/Desktop.h"

// What a reader is told is only told where something listens: these tests run on a display with the accessibility
// bus, as the program runs for a screen reader.
int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication application(argc, argv);
    tremio::setUpApplication();
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10'000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        std::cerr << "Nothing listens on the accessibility bus: run these tests with one.\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
