#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestsystem.h>

#include "support/WindowTest.h"

namespace tremio {
namespace {

class OptionGroupTest : public WindowTest {
protected:
    bool inGroup(const std::vector<std::string>& group) const {
        return std::ranges::find(group, focus()) != group.end();
    }

    /// Tabs on until the focus comes into the group, and returns where it landed.
    std::string tabInto(const std::vector<std::string>& group, Qt::Key key) {
        for (int stops = 0; stops < 500; ++stops) {
            press(key);
            if (inGroup(group)) return focus();
        }
        return "nowhere";
    }
};

/// Chosen as a file or the program chooses it, the option is where Tab and Backtab enter its group, which they leave
/// with the next press; an arrow chooses its neighbour, which is then where they enter.
TEST_F(OptionGroupTest, TabEntersAGroupOnItsChosenOption) {
    struct Case {
        const char* window;
        std::vector<std::string> group;
        std::string chosen;
        std::string neighbour;  ///< Next to the chosen, which an arrow reaches.
    };
    const Case cases[] = {
        {"TeoriaColas", {"ColaIlimitada", "ColaLimitada", "FuenteFinita"}, "ColaLimitada", "FuenteFinita"},
        {"TeoriaColas", {"ColaIlimitada", "ColaLimitada", "FuenteFinita"}, "FuenteFinita", "ColaLimitada"},
        {"TeoriaColas", {"ColaIlimitada", "ColaLimitada", "FuenteFinita"}, "ColaIlimitada", "ColaLimitada"},
        {"Select_C_Totales", {"Option1", "Option2"}, "Option2", "Option1"},
        {"ControlCal_V", {"Option1", "Option2"}, "Option2", "Option1"},
        {"ControlCal_AtribP", {"Option1", "Option2"}, "Option2", "Option1"},
        {"ControlCal_NDef", {"Option1", "Option2"}, "Option2", "Option1"},
        {"ControlCal_NDef", {"Option1", "Option2"}, "Option1", "Option2"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.window) + " with " + one.chosen + " chosen");
        open(one.window);
        if (inGroup(one.group)) press(Qt::Key_Tab);
        control<OptionButton>(one.chosen).choose();
        ASSERT_FALSE(inGroup(one.group));
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab}) {
            EXPECT_EQ(tabInto(one.group, key), one.chosen) << QKeySequence(key).toString().toStdString();
            press(key);
            EXPECT_FALSE(inGroup(one.group)) << focus();
        }
        tabInto(one.group, Qt::Key_Backtab);
        // Towards the neighbour, down a column or along a row.
        const QPoint towards = control(one.neighbour).mapToGlobal(QPoint()) - control(one.chosen).mapToGlobal(QPoint());
        if (towards.y() != 0) {
            press(towards.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            press(towards.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        }
        EXPECT_EQ(focus(), one.neighbour);
        EXPECT_TRUE(control<OptionButton>(one.neighbour).isChecked());
        press(Qt::Key_Tab);
        EXPECT_EQ(tabInto(one.group, Qt::Key_Backtab), one.neighbour);
    }
}

/// A group with no option chosen is entered on the first option that Tab or Backtab meets, as a web page does, and
/// left with the next press. Hidden or disabled, the chosen option leaves its group so.
TEST(OptionGroup, WithNoOptionChosenIsEnteredOnTheFirstOptionMet) {
    for (const bool chosenButHidden : {false, true}) {
        SCOPED_TRACE(chosenButHidden ? "chosen but hidden" : "none chosen");
        QWidget window;
        auto* const before = new QLineEdit(&window);
        OptionButton* const options[] = {new OptionButton(&window, "first", "Primera"),
                                         new OptionButton(&window, "middle", "Segunda"),
                                         new OptionButton(&window, "last", "Tercera")};
        auto* const after = new QLineEdit(&window);
        window.setLayout(column(
            {before, (new Card(&window, "group"))->holding(column({options[0], options[1], options[2]})), after}));
        if (chosenButHidden) {
            options[1]->choose();
            options[1]->hide();
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::TabFocusReason);
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            return QApplication::focusWidget();
        };
        EXPECT_EQ(press(Qt::Key_Tab), options[0]);
        EXPECT_EQ(press(Qt::Key_Tab), after);
        EXPECT_EQ(press(Qt::Key_Backtab), options[2]);
        EXPECT_EQ(press(Qt::Key_Backtab), before);
        EXPECT_EQ(press(Qt::Key_Tab), options[0]);
    }
}

}  // namespace
}  // namespace tremio
