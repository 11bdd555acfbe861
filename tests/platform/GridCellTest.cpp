#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>
#include <QAccessible>
#include <QClipboard>

#include "platform/Controls.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr QSize kSize{76, 22};
constexpr int kCells = 8;

/// The controls that took the focus, in their order: each is told so to a reader.
class FocusLog : public QObject {
public:
    FocusLog() { qApp->installEventFilter(this); }
    ~FocusLog() override { qApp->removeEventFilter(this); }

    std::vector<QObject*> taken;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) taken.push_back(watched);
        return false;
    }
};

/// A window with a text box that has the focus, a row of drawn cells after it in the order of Tab, and below them
/// a row of text box cells. The cells beside the focus have their boxes; the others are only drawn.
class GridCellTest : public testing::Test {
protected:
    GridCellTest() {
        window_.setFont(theme::font(theme::kTextSize - 1));
        caption_->setGeometry(0, 0, 60, kSize.height());
        before_->setGeometry(60, 0, kSize.width(), kSize.height());
        for (int i = 0; i < kCells; ++i) {
            cells_.push_back(new GridCell(&window_, QString("C(%1)").arg(i), kSize));
            cells_.back()->setGeometry(place(i, 1));
            nameBy(cells_.back(), {{caption_}, {before_, "semana "}});
        }
        for (int i = 0; i < kCells; ++i) {
            boxes_.push_back((new TextBox(&window_, QString("B(%1)").arg(i)))->asCell(kSize));
            boxes_.back()->setGeometry(place(i, 2));
        }
        window_.resize(kCells * (kSize.width() + 4) + 20, 4 * (kSize.height() + 4) + 10);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        before_->setFocus();
    }

    static QRect place(int column, int row) {
        return {column * (kSize.width() + 4), row * (kSize.height() + 4), kSize.width(), kSize.height()};
    }

    /// A point of a control, in its window, where a click through the window lands.
    QPoint inWindow(const QWidget* control, QPoint point) const { return control->mapTo(&window_, point); }
    void click(const QWidget* control, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window_.windowHandle(), button, {}, inWindow(control, point));
    }

    static QAccessibleInterface* described(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

    QWidget window_;
    Label* const caption_ = new Label(&window_, "Caption", "Stock");
    TextBox* const before_ = new TextBox(&window_, "Before", "4");
    std::vector<GridCell*> cells_;
    std::vector<TextBox*> boxes_;
};

TEST_F(GridCellTest, LooksLikeATextBoxCellWhateverItsText) {
    for (const char* text : {"", "0", "4608", "-12.5", "1 caja", "ÁÉÑ", "123456789012345"}) {
        cells_[2]->setValue(text);
        boxes_[2]->setValue(text);
        ASSERT_EQ(cells_[2]->madeEditor(), nullptr);
        EXPECT_EQ(cells_[2]->grab().toImage(), boxes_[2]->grab().toImage()) << text;
    }
}

/// Each press, drag and paste goes to a cell that was only drawn until then, through the window as on a desktop, and
/// then to the text box below it: both end with the same caret, selection and text.
TEST_F(GridCellTest, TheFirstClickDragAndPasteLandWhereTheyFallAsInATextBox) {
    struct Case {
        const char* text;
        double from;  ///< Where the pointer goes down, as a share of the text's width from its left edge.
        double to;    ///< Where it goes up.
        Qt::MouseButton button;
    };
    const Case cases[] = {
        {"30", -0.2, -0.2, Qt::LeftButton},  // just before the first digit
        {"30", 0.6, 0.6, Qt::LeftButton},     {"30", 1.3, 1.3, Qt::LeftButton},
        {"4608", 0.3, 0.3, Qt::LeftButton},   {"", 0.5, 0.5, Qt::LeftButton},
        {"30", -0.2, 1.2, Qt::LeftButton},  // a drag over the whole text
        {"1 caja", 0.1, 0.7, Qt::LeftButton}, {"1234567890123456", 0.2, 0.9, Qt::LeftButton},
        {"4608", 0.3, 0.3, Qt::MiddleButton}, {"1234567890123456", 0.4, 0.4, Qt::MiddleButton},
    };
    QGuiApplication::clipboard()->setText("7", QClipboard::Selection);
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.text) + " from " + std::to_string(test.from) + " to " + std::to_string(test.to));
        auto* const cell = new GridCell(&window_, "Drawn", kSize);
        auto* const box = (new TextBox(&window_, "Box"))->asCell(kSize);
        cell->setGeometry(place(0, 3));
        box->setGeometry(place(1, 3));
        cell->setValue(test.text);
        box->setValue(test.text);
        for (QWidget* control : {static_cast<QWidget*>(cell), static_cast<QWidget*>(box)}) control->show();
        box->grab();  // Painted, as a box on the screen has been.
        ASSERT_EQ(cell->madeEditor(), nullptr);

        // The text's extent in the box, which the cell shares.
        const QRect first = box->characterRect(0).translated(-box->mapToGlobal(QPoint()));
        const int width = box->fontMetrics().horizontalAdvance(box->text());
        const auto at = [&](double share) { return QPoint(first.left() + qRound(share * width), kSize.height() / 2); };
        // What the click leaves in the box, and what a digit typed then makes of its text.
        const auto clicked = [&](QWidget* control, TextBox* (*boxOf)(QWidget*)) {
            QWindow* const shown = window_.windowHandle();
            QTest::mousePress(shown, test.button, {}, inWindow(control, at(test.from)));
            if (test.to != test.from) QTest::mouseMove(shown, inWindow(control, at(test.to)));
            QTest::mouseRelease(shown, test.button, {}, inWindow(control, at(test.to)));
            TextBox* const typedInto = boxOf(control);
            EXPECT_EQ(QApplication::focusWidget(), typedInto);
            const std::tuple left(typedInto->cursorPosition(), typedInto->selectedText(), typedInto->text());
            if (test.from == test.to && test.button == Qt::LeftButton) QTest::keyClicks(typedInto, "9");
            return std::tuple_cat(left, std::tuple(typedInto->text()));
        };
        const auto inCell = clicked(cell, [](QWidget* drawn) { return static_cast<GridCell*>(drawn)->madeEditor(); });
        const auto inBox = clicked(box, [](QWidget* typed) { return static_cast<TextBox*>(typed); });
        EXPECT_EQ(inCell, inBox);
        delete cell;
        delete box;
    }
}

/// However it comes, the focus lands once, on the box that takes the typing: never on the cell that holds it.
TEST_F(GridCellTest, TheFocusLandsOnceOnTheBox) {
    struct Case {
        const char* how;
        std::function<void()> move;
        int cell;
        bool drawn;  ///< Whether the cell is still only drawn before the focus moves.
    };
    const auto key = [](Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); };
    const auto middle = QPoint(kSize.width() / 2, kSize.height() / 2);
    const auto setFocus = QAccessibleActionInterface::setFocusAction();
    const Case cases[] = {
        {"Tab from a text box", [&] { key(Qt::Key_Tab); }, 0, false},
        {"Tab from a cell", [&] { key(Qt::Key_Tab); }, 1, false},
        {"a reader", [&] { described(cells_[4])->actionInterface()->doAction(setFocus); }, 4, true},
        {"a click", [&] { click(cells_[6], middle); }, 6, true},
        {"Backtab", [&] { key(Qt::Key_Backtab); }, 5, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        GridCell* const cell = cells_[test.cell];
        EXPECT_EQ(cell->madeEditor() == nullptr, test.drawn);
        const FocusLog log;
        test.move();
        ASSERT_NE(cell->madeEditor(), nullptr);
        EXPECT_THAT(log.taken, ElementsAre(cell->madeEditor()));
        std::vector<QObject*> focused;
        for (QObject* control : window_.findChildren<QWidget*>()) {
            if (described(control)->state().focused) focused.push_back(control);
        }
        EXPECT_THAT(focused, ElementsAre(cell->madeEditor()));
        EXPECT_EQ(described(&window_)->focusChild()->object(), cell->madeEditor());
    }

    // Tab selects what the box holds, so that typing replaces it.
    cells_[1]->setValue("7");
    cells_[0]->madeEditor()->setFocus();
    key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(cells_[1]->value(), "12");
}

TEST_F(GridCellTest, AWindowWhoseFirstStopIsACellOpensOnItsBox) {
    QWidget window;
    auto* const cell = new GridCell(&window, "First", kSize);
    cell->setValue("30");
    const FocusLog log;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(cell->madeEditor(), nullptr);
    EXPECT_THAT(log.taken, ElementsAre(cell->madeEditor()));
    EXPECT_EQ(cell->madeEditor()->text(), "30");
}

/// A reader meets a drawn cell as a named editable text with its value; once its box is made, it meets the box in its
/// place, with the same name and text, and the cell as an unnamed part of the window that holds it.
TEST_F(GridCellTest, IsDescribedAsAnEditableTextAndThenByItsBox) {
    GridCell* const cell = cells_[2];
    cell->setValue("250");
    boxes_[2]->setValue("250");
    boxes_[2]->grab();
    QAccessibleInterface* const drawn = described(cell);
    ASSERT_EQ(cell->madeEditor(), nullptr);
    EXPECT_EQ(drawn->role(), QAccessible::EditableText);
    EXPECT_EQ(drawn->text(QAccessible::Name), "Stock, semana 4");
    EXPECT_EQ(drawn->text(QAccessible::Value), "250");
    EXPECT_TRUE(drawn->state().editable);
    EXPECT_TRUE(drawn->state().focusable);
    EXPECT_FALSE(drawn->state().focused);
    EXPECT_EQ(drawn->childCount(), 0);
    QAccessibleTextInterface* const text = drawn->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "250");
    // Its characters stand where the box below has them.
    const QPoint below = boxes_[2]->mapToGlobal(QPoint()) - cell->mapToGlobal(QPoint());
    for (int offset = 0; offset < 3; ++offset) {
        EXPECT_NEAR(text->characterRect(offset).left(), boxes_[2]->characterRect(offset).left() - below.x(), 1)
            << offset;
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(offset).center()), offset);
    }
    ASSERT_NE(drawn->editableTextInterface(), nullptr);
    drawn->editableTextInterface()->insertText(3, "0");
    EXPECT_EQ(cell->value(), "2500");
    EXPECT_EQ(cell->madeEditor(), nullptr);

    click(cell, {kSize.width() / 2, kSize.height() / 2});
    TextBox* const box = cell->madeEditor();
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* const typed = described(box);
    EXPECT_EQ(typed->role(), QAccessible::EditableText);
    EXPECT_EQ(typed->text(QAccessible::Name), "Stock, semana 4");
    EXPECT_EQ(typed->text(QAccessible::Value), "2500");
    EXPECT_TRUE(typed->state().focused);
    ASSERT_NE(typed->editableTextInterface(), nullptr);
    EXPECT_EQ(drawn->role(), QAccessible::Client);
    EXPECT_EQ(drawn->text(QAccessible::Name), "");
    EXPECT_FALSE(drawn->state().focused);
    EXPECT_FALSE(drawn->state().focusable);
    EXPECT_EQ(drawn->textInterface(), nullptr);
    ASSERT_EQ(drawn->childCount(), 1);
    EXPECT_EQ(drawn->child(0)->object(), box);
    EXPECT_EQ(typed->parent()->object(), cell);
    EXPECT_EQ(drawn->indexOfChild(typed), 0);
    EXPECT_EQ(drawn->focusChild(), typed);
    const QPoint middle = cell->mapToGlobal(cell->rect().center());
    EXPECT_EQ(drawn->childAt(middle.x(), middle.y()), typed);
}

/// Typed into, a box shows what it holds from its caret; left, it shows the beginning of a long text, as a box whose
/// text is set does: a drawn cell's box and any other alike.
TEST_F(GridCellTest, ALongTypedTextShowsItsBeginningOnceTheFocusLeaves) {
    const QString typed = "1234567890123456789";
    boxes_[4]->setValue(typed.toStdString());
    const QImage set = boxes_[4]->grab().toImage();
    for (QLineEdit* box : {static_cast<QLineEdit*>(&cells_[1]->editor()), static_cast<QLineEdit*>(boxes_[1])}) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, typed);
        EXPECT_EQ(box->text(), typed);
        EXPECT_NE(box->grab().toImage(), set);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus());
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_EQ(box->grab().toImage(), set);
    }
}

}  // namespace
}  // namespace tremio
