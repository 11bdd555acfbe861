#include <QtTest/qtestkeyboard.h>

#include "platform/Controls.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// The arrows go on from the entry that a typed text names, not from the one picked before it was typed; a text that
/// names no entry leaves them where Qt has them.
TEST(ListWhoseTextIsTyped, GoesOnFromTheTypedEntry) {
    struct Case {
        const char* picked;
        const char* typed;
        Qt::Key key;
        const char* shown;
    };
    const Case cases[] = {
        {"2", "5", Qt::Key_Down, "6"}, {"2", "5", Qt::Key_Up, "4"}, {"8", "3.0", Qt::Key_Up, "2"},
        {"2", "9", Qt::Key_Down, "9"}, {"2", "1", Qt::Key_Up, "1"}, {"2", "12", Qt::Key_Down, "3"},
        {"4", "4", Qt::Key_Down, "5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.picked) + ", typed " + test.typed + ", " +
                     QKeySequence(test.key).toString().toStdString());
        QWidget window;
        auto* const list = new CountList(&window, "NumEstados", 1, 9);
        list->chooseCount(QString(test.picked).toInt());
        list->lineEdit()->setText(test.typed);
        QTest::keyClick(list, test.key);
        EXPECT_EQ(list->currentText(), test.shown);
    }
}

}  // namespace
}  // namespace tremio
