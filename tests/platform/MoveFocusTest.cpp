#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestsystem.h>

#include "platform/Controls.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// A window with a box that holds a selected text, and a field of each kind to move the focus to; beside it another
/// program's window, which can be active instead.
class MoveFocusTest : public testing::Test {
protected:
    MoveFocusTest() {
        list_->setEditText("2,5");
        cell_->setText("2,5");
        auto* const fields = new QVBoxLayout(&window_);
        for (QWidget* control : std::initializer_list<QWidget*>{before_, box_, list_, cell_, check_}) {
            fields->addWidget(control);
        }
        window_.show();
        activate(window_);
        before_->setFocus(Qt::TabFocusReason);
    }

    static void activate(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    /// The box that takes the typing where the focus is.
    static QLineEdit* focusedBox() {
        QWidget* const focused = QApplication::focusWidget();
        const auto* list = qobject_cast<QComboBox*>(focused);
        return list ? list->lineEdit() : qobject_cast<QLineEdit*>(focused);
    }

    QWidget window_;
    QWidget otherProgram_;
    TextBox* const before_ = new TextBox(&window_, "Antes", "9,1");
    TextBox* const box_ = new TextBox(&window_, "Caja", "2,5");
    ComboBox* const list_ = new ComboBox(&window_, "Lista", ComboBox::Typing::Allowed, {"1", "2"});
    GridCell* const cell_ = new GridCell(&window_, "Celda", kCellSize);
    CheckBox* const check_ = new CheckBox(&window_, "Casilla");
};

TEST_F(MoveFocusTest, TypingReplacesTheWholeTextWhereverTheFocusWasAndWhetherOrNotTheWindowWasActive) {
    struct Case {
        QWidget* control;
        bool focusedAlready;  ///< With the caret at the end of the text, as after typing it.
        bool windowActive;
    };
    std::vector<Case> cases;
    for (QWidget* control : std::initializer_list<QWidget*>{box_, list_, cell_, check_}) {
        for (const bool focusedAlready : {false, true}) {
            for (const bool windowActive : {true, false}) cases.push_back({control, focusedAlready, windowActive});
        }
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control->objectName().toStdString() + (test.focusedAlready ? ", focused" : "") +
                     (test.windowActive ? ", active" : ", inactive"));
        before_->setFocus(Qt::TabFocusReason);
        if (test.focusedAlready) {
            QWidget* const typedInto = test.control == cell_ ? &cell_->editor() : test.control;
            typedInto->setFocus(Qt::MouseFocusReason);
            if (QLineEdit* const box = focusedBox()) box->end(false);
        }
        if (!test.windowActive) activate(otherProgram_);

        moveFocusTo(test.control);
        otherProgram_.hide();
        activate(window_);
        QTest::keyClicks(QApplication::focusWidget(), "3");

        const QWidget* const takesTheFocus = test.control == cell_ ? cell_->madeEditor() : test.control;
        EXPECT_EQ(QApplication::focusWidget(), takesTheFocus);
        if (test.control != check_) {
            EXPECT_EQ(focusedBox()->text(), "3");
            focusedBox()->setText("2,5");
        }
        // The box that had the focus keeps its text and shows no selection.
        EXPECT_EQ(before_->text(), "9,1");
        EXPECT_EQ(before_->selectedText(), "");
    }
}

}  // namespace
}  // namespace tremio
