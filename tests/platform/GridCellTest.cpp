#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>
#include <QAccessible>

#include "platform/Controls.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr QSize kSize{76, 22};

/// A window of drawn cells, in a row and in that order for Tab. The first takes the focus as the window opens.
class GridCellTest : public testing::Test {
protected:
    GridCellTest() {
        window_.setFont(theme::font(theme::kTextSize - 1));
        for (int i = 0; i < 3; ++i) {
            cells_.push_back(new GridCell(&window_, QString("C(%1)").arg(i), kSize));
            cells_.back()->setGeometry(i * (kSize.width() + 4), 0, kSize.width(), kSize.height());
        }
        for (int i = 1; i < 3; ++i) QWidget::setTabOrder(cells_[i - 1], cells_[i]);
        window_.resize(3 * kSize.width() + 20, kSize.height() + 10);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    QWidget window_;
    std::vector<GridCell*> cells_;
};

TEST_F(GridCellTest, LooksLikeATextBoxCellWhateverItsText) {
    auto* const box = (new TextBox(&window_, "Box"))->asCell(kSize);
    box->setGeometry(0, kSize.height() + 4, kSize.width(), kSize.height());
    box->show();
    for (const char* text : {"", "0", "4608", "-12.5", "1 caja", "ÁÉÑ", "123456789012345"}) {
        cells_[1]->setValue(text);
        box->setValue(text);
        EXPECT_EQ(cells_[1]->grab().toImage(), box->grab().toImage()) << text;
    }
}

TEST_F(GridCellTest, TakesTypingInTheBoxThatItMakesWhenFirstFocused) {
    QWidget* const first = QApplication::focusWidget();
    ASSERT_EQ(first, &cells_[0]->editor());
    cells_[1]->setValue("7");
    EXPECT_EQ(cells_[1]->findChild<QLineEdit*>(), nullptr);

    // Tab selects what the cell holds, so that typing replaces it.
    QTest::keyClick(first, Qt::Key_Tab);
    QWidget* const second = QApplication::focusWidget();
    ASSERT_EQ(second, &cells_[1]->editor());
    QTest::keyClicks(second, "12");
    EXPECT_EQ(cells_[1]->value(), "12");

    QTest::keyClick(second, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &cells_[2]->editor());

    // A text set afterwards shows in the box, from its beginning.
    cells_[1]->setValue("123456789012345678901234567890");
    EXPECT_EQ(cells_[1]->editor().text(), "123456789012345678901234567890");
    EXPECT_EQ(cells_[1]->editor().cursorPosition(), 0);
}

TEST_F(GridCellTest, AClickPutsTheCaretWhereItFalls) {
    cells_[2]->setValue("4608");
    QTest::mouseClick(cells_[2], Qt::LeftButton, {}, {2, kSize.height() / 2});
    ASSERT_EQ(QApplication::focusWidget(), &cells_[2]->editor());
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(cells_[2]->value(), "14608");
}

TEST_F(GridCellTest, IsDescribedAsAnEditableTextWithItsValue) {
    cells_[1]->setValue("250");
    QAccessibleInterface* const described = QAccessible::queryAccessibleInterface(cells_[1]);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->role(), QAccessible::EditableText);
    EXPECT_EQ(described->text(QAccessible::Value), "250");
    ASSERT_NE(described->textInterface(), nullptr);
    EXPECT_EQ(described->textInterface()->text(0, described->textInterface()->characterCount()), "250");
}

}  // namespace
}  // namespace tremio
