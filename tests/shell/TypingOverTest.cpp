// Where the program puts the focus on a field, typing replaces what the field holds; where the student puts it, the
// keys go where the student chose.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>
#include <QDialog>

#include "support/WindowTest.h"

namespace tremio {
namespace {

const std::string kNoArrivalRate =
    "El valor correspondiente a la tasa de llegadas no existe, introduzca un valor comprendido entre 0 y 255";

class TypingOverTest : public WindowTest {
protected:
    /// Clicks in a text box just before its character at `offset`, through the window as a pointer does.
    void clickIn(const std::string& name, int offset) {
        const QRect character = control<TextBox>(name).characterRect(offset);
        const QPoint point = window().mapFromGlobal(QPoint(character.left() + 1, character.center().y()));
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, point);
    }
    void clickAtTheEnd(const std::string& name) { clickIn(name, static_cast<int>(text(name).size())); }

    static void typeKeys(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

    std::string selected(const std::string& name) const { return control<TextBox>(name).selectedText().toStdString(); }

    /// Types the arrival rate with the keys, after the other values of a queue that could be solved.
    void typeTheArrivalRate(const char* rate) {
        fill({{"S", "1"}, {"Nu", "2"}, {"Lambda", ""}});
        clickAtTheEnd("Lambda");
        typeKeys(rate);
    }
};

TEST_F(TypingOverTest, AfterTheMessageTypingReplacesTheFieldHoweverResolverWasPressed) {
    enum class Press { Click, Space, Enter };
    struct Case {
        const char* name;
        Press press;
        bool windowActive;  ///< When the message has closed and the field takes the focus.
    };
    const Case cases[] = {
        {"a click", Press::Click, true},
        {"Space", Press::Space, true},
        {"Enter", Press::Enter, true},
        {"a click, in a window that is not active yet", Press::Click, false},
        {"Space, in a window that is not active yet", Press::Space, false},
        {"Enter, in a window that is not active yet", Press::Enter, false},
    };
    open("TeoriaColas");
    QWidget otherProgram;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        typeTheArrivalRate("2,5");
        ASSERT_EQ(text("Lambda"), "2,5");
        // A window system gives the focus back to the window of the message either before the program moves it or
        // after; another program's window stands for the time before.
        QWidget* const active = test.windowActive ? static_cast<QWidget*>(&window()) : &otherProgram;
        inspectDialog = [this, active](QDialog& message) {
            // Selected while the message stands in front, the text would be read ahead of its window.
            connect(&control<TextBox>("Lambda"), &QLineEdit::selectionChanged, &message, [this, &message] {
                EXPECT_FALSE(message.isVisible() && !selected("Lambda").empty()) << "selected behind the message";
            });
            connect(&message, &QDialog::finished, active, [active] {
                active->show();
                active->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(active));
            });
        };
        if (test.press != Press::Click) control("Resolver").setFocus(Qt::TabFocusReason);
        const std::string message = test.press == Press::Click   ? click("Resolver")
                                    : test.press == Press::Space ? press(Qt::Key_Space)
                                                                 : press(Qt::Key_Return);
        EXPECT_EQ(message, kNoArrivalRate);
        EXPECT_EQ(window().isActiveWindow(), test.windowActive);
        otherProgram.hide();
        switchTo("TeoriaColas");
        EXPECT_EQ(focus(), "Lambda");
        EXPECT_EQ(selected("Lambda"), "2,5");
        typeKeys("3");
        EXPECT_EQ(text("Lambda"), "3");
    }
}

TEST_F(TypingOverTest, AClickPlacesTheCaretWhereItFallsAndTabSelectsTheText) {
    open("TeoriaColas");
    // A click in the field that the message selected, and in one that has not the focus.
    for (const char* focused : {"Lambda", "Nu"}) {
        SCOPED_TRACE(focused);
        typeTheArrivalRate("2,5");
        EXPECT_EQ(click("Resolver"), kNoArrivalRate);
        control(focused).setFocus(Qt::TabFocusReason);
        clickIn("Lambda", 1);
        EXPECT_EQ(focus(), "Lambda");
        EXPECT_EQ(selected("Lambda"), "");
        typeKeys("3");
        EXPECT_EQ(text("Lambda"), "23,5");
    }
    for (const auto& [from, key] : {std::pair("S", Qt::Key_Tab), std::pair("Nu", Qt::Key_Backtab)}) {
        SCOPED_TRACE(from);
        typeTheArrivalRate("2,5");
        clickAtTheEnd(from);
        press(key);
        EXPECT_EQ(focus(), "Lambda");
        EXPECT_EQ(selected("Lambda"), "2,5");
        typeKeys("3");
        EXPECT_EQ(text("Lambda"), "3");
    }
}

TEST_F(TypingOverTest, ARedrawnTableAndANewProblemLeaveTheirFieldReadyToBeTypedOver) {
    struct Case {
        const char* window;
        const char* command;
        const char* field;  ///< Where the command puts the focus, and keeps the text.
    };
    const Case cases[] = {
        {"DecisionElectra2", "RediseñarTabla", "C1(0)"},
        {"Distribucion_Equlibrado", "RediseñarTabla", "C1(0)"},
        {"ControlCal_V", "nuevo", "Titulo1"},
        {"ControlCal_AtribP", "nuevo", "Titulo1"},
        {"ControlCal_NDef", "nuevo", "Titulo1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.window) + ", " + test.command);
        open(test.window);
        type(test.field, "4");
        clickAtTheEnd(test.field);
        typeKeys("2");
        EXPECT_EQ(click(test.command), "");
        EXPECT_EQ(focus(), test.field);
        EXPECT_EQ(selected(test.field), "42");
        typeKeys("7");
        EXPECT_EQ(text(test.field), "7");
    }
}

}  // namespace
}  // namespace tremio
