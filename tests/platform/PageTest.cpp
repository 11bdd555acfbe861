// A window's body as one page that scrolls: everything in sight that the focus, the keys or the program bring there,
// and nothing moved that the student points at or scrolls to.
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>

#include "platform/FrozenPanes.h"
#include "platform/ReportArea.h"

#include "support/Tour.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// Where a control stands in its window, and the part of that which every widget around it shows.
QRect placeInWindow(const QWidget& control) {
    return {control.mapTo(control.window(), QPoint()), control.size()};
}
QRect shownInWindow(const QWidget& control) {
    QRect shown = placeInWindow(control);
    for (const QWidget* up = control.parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        shown &= placeInWindow(*up);
    }
    return shown & control.window()->rect();
}

/// The frozen panes fit their columns to their texts.
bool inFrozenPanes(const QWidget& control) {
    for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        if (dynamic_cast<const FrozenPanes*>(up)) return true;
    }
    return false;
}

/// The views of the scrolled pages that hold a control, the innermost first.
std::vector<const QWidget*> viewsAround(const QWidget& control) {
    std::vector<const QWidget*> views;
    for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        if (area && area->viewport() == up) views.push_back(up);
    }
    return views;
}

/// Along one axis: the whole range where it fits in the room, else at least its first pixels, or those of `within`.
void expectShown(int low, int high, int shownLow, int shownHigh, std::pair<int, int> within, int room,
                 const char* axis) {
    SCOPED_TRACE(axis);
    if (high - low <= room) {
        EXPECT_EQ(shownLow, low);
        EXPECT_EQ(shownHigh, high);
    } else {
        EXPECT_LE(shownLow, within.first);
        EXPECT_GE(shownHigh, std::min(within.second, within.first + room));
    }
}

class Page : public WindowTest {
protected:
    /// With the page at its left edge, every card that the view could hold within the page's margins lies within the
    /// view, and so does every field and button outside a table or report wider than that, whatever else makes the
    /// page scroll sideways.
    void expectInSightAcross(int width) {
        window().resize(width, 480);
        QApplication::processEvents();
        QScrollArea* const body = bodyOf(window());
        body->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        const QRect view = shownInWindow(*body->viewport());
        const QMargins margins = body->widget()->layout()->contentsMargins();
        const int room = view.width() - margins.left() - margins.right();
        const std::string where = windowName() + " at " + std::to_string(window().width());
        const auto expectWithin = [&](const QWidget& control, const std::string& name) {
            const QRect place = placeInWindow(control);
            EXPECT_TRUE(place.left() >= view.left() && place.right() <= view.right())
                << where << ": " << name << " spans " << place.left() << " to " << place.right() << " in "
                << view.left() << " to " << view.right();
        };
        for (const QWidget* item : body->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (item->isVisible() && leastWidth(*item) <= room) {
                expectWithin(*item, "a card of " + std::to_string(leastWidth(*item)) + " px");
            }
        }
        for (const QWidget* control : tabStops(body->widget())) {
            if (control->isVisible() && !inWideTable(*control, *body->widget(), room)) {
                expectWithin(*control, control->objectName().toStdString());
            }
        }
    }

    /// Made narrower step by step, down to its smallest width, and wider again, the window's page stays at its left
    /// edge wherever the focus, or a text's caret with a line round it, is in sight there. Scrolled sideways by the
    /// student, it stays where it was put, as far as the page still goes, or goes back to its left edge.
    void expectToRestAcrossWhileResized(int height) {
        QScrollArea* const body = bodyOf(window());
        QScrollBar* const across = body->horizontalScrollBar();
        std::vector<int> narrower;
        std::vector<int> wider;
        for (int width = 1000; width >= 640; width -= 7) narrower.push_back(width);
        for (int width = 640; width <= 1000; width += 6) wider.push_back(width);
        // Whether the view shows the focus when the page is scrolled so far across.
        const auto focusShownFrom = [&](int scrolled) {
            const QWidget& focused = *QApplication::focusWidget();
            QRect place(focused.mapTo(body->widget(), QPoint()), focused.size());
            if (const auto* text = qobject_cast<const QTextEdit*>(&focused)) {
                const QRect caret = text->cursorRect();
                place = caret.adjusted(-caret.height(), 0, caret.height(), 0)
                            .translated(text->viewport()->mapTo(body->widget(), QPoint()));
            }
            return place.left() >= scrolled && place.right() < scrolled + body->viewport()->width();
        };
        const auto resizeTo = [&](int width) {
            window().resize(width, height);
            QApplication::processEvents();
            return windowName() + " at " + std::to_string(width) + " x " + std::to_string(height) + ", " +
                   QApplication::focusWidget()->objectName().toStdString();
        };
        resizeTo(narrower.front());
        across->setValue(across->minimum());
        for (const std::vector<int>& widths : {narrower, wider}) {
            for (const int width : widths) {
                const std::string where = resizeTo(width);
                if (focusShownFrom(0)) {
                    ASSERT_EQ(across->value(), across->minimum()) << where;
                }
            }
        }
        resizeTo(wider.front());
        across->setValue(across->maximum());
        const int scrolled = across->value();
        for (const int width : wider) {
            const std::string where = resizeTo(width);
            const int kept = std::min(scrolled, across->maximum());
            if (!focusShownFrom(kept)) break;  // The focus comes into sight, as it must.
            if (across->value() != across->minimum()) {
                ASSERT_EQ(across->value(), kept) << where;
            }
        }
    }

    /// As a layout sees it.
    static int leastWidth(const QWidget& widget) {
        return widget.minimumWidth() > 0 ? widget.minimumWidth() : widget.minimumSizeHint().width();
    }

    static QScrollArea* bodyOf(const QWidget& window) {
        for (QScrollArea* area : window.findChildren<QScrollArea*>()) {
            if (area->parentWidget() == &window) return area;
        }
        throw std::logic_error("no body");
    }

    /// Whether the control stands in a table wider than `width`: a grid in a card that is, or a report that is on its
    /// own, or panes that scroll of their own.
    static bool inWideTable(const QWidget& control, const QWidget& page, int width) {
        for (const QWidget* up = &control; up != &page; up = up->parentWidget()) {
            if (up != &control && qobject_cast<const QAbstractScrollArea*>(up->parentWidget())) return true;
            if (qobject_cast<const QAbstractScrollArea*>(up) && leastWidth(*up) > width) return true;
            if (up->parentWidget() == &page) return leastWidth(*up) > width && inGrid(control, *up);
        }
        return false;
    }

    static bool inGrid(const QWidget& control, const QWidget& card) {
        for (const QWidget* up = &control; up != &card; up = up->parentWidget()) {
            if (gridHolds(up->parentWidget()->layout(), *up).value_or(false)) return true;
        }
        return false;
    }

    /// Whether a grid in the layout, or the layout itself, holds the widget; nullopt if the layout doesn't hold it.
    static std::optional<bool> gridHolds(const QLayout* layout, const QWidget& widget) {
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem* const item = layout->itemAt(i);
            const std::optional<bool> inner = item->widget() == &widget ? false : gridHolds(item->layout(), widget);
            if (inner) return *inner || qobject_cast<const QGridLayout*>(layout) != nullptr;
        }
        return std::nullopt;
    }
};

/// What a student on a small screen meets: one page that scrolls, and whatever takes the focus in sight.
class SmallScreen : public Page {
protected:
    /// Its smallest, and a small laptop's.
    void atEachSmallSize(const std::function<void(const std::string&)>& check) {
        for (const QSize size : {window().minimumSize(), QSize(700, 480)}) {
            window().resize(size);
            QApplication::processEvents();
            check(windowName() + " at " + std::to_string(window().width()) + " x " + std::to_string(window().height()));
        }
    }

    /// Every scroll bar lies in sight; no page scrolls within the body but the frozen panes that are made to; no field
    /// has less room than it needs.
    void expectOnePage() {
        for (const QScrollBar* bar : window().findChildren<QScrollBar*>()) {
            if (!bar->isVisible()) continue;
            EXPECT_EQ(shownInWindow(*bar), placeInWindow(*bar)) << bar->parentWidget()->objectName().toStdString();
        }
        for (const QScrollArea* area : window().findChildren<QScrollArea*>()) {
            const bool isTheBody = area->parentWidget() == &window();
            if (isTheBody || dynamic_cast<const FrozenPanes*>(area) || !area->isVisible()) continue;
            EXPECT_EQ(area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum(), 0)
                << area->widget()->objectName().toStdString();
        }
        for (QWidget* control : window().findChildren<QWidget*>()) {
            if (!dynamic_cast<NamedField*>(control) || !control->isVisible() || inFrozenPanes(*control)) continue;
            EXPECT_GE(control->height(), control->minimumSizeHint().height()) << nameOfControl(*control);
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << nameOfControl(*control);
        }
    }

    /// The focused control as every page around it shows it: whole, with its captions where they fit beside it; a
    /// control too large shows its beginning, a text its caret.
    void expectTheFocusInSight() {
        QWidget* const focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        SCOPED_TRACE(nameOfControl(*focused));
        if (const auto* text = qobject_cast<const QTextEdit*>(focused)) return expectTheCaretInSight(*text);
        const QRect whole = placeInWindow(*focused);
        const QRect within(whole.topLeft(), QSize(1, 1));
        QRect wide = whole;
        if (const auto* field = dynamic_cast<const NamedField*>(focused)) {
            for (const QWidget* caption : field->spokenName().captions()) {
                if (caption->isVisible()) wide |= placeInWindow(*caption);
            }
        }
        for (const QWidget* view : viewsAround(*focused)) {
            const QRect room = shownInWindow(*view);
            const QRect shown = shownInWindow(*focused);
            expectShown(whole.left(), whole.right(), shown.left(), shown.right(), {within.left(), within.right()},
                        room.width(), "across");
            expectShown(whole.top(), whole.bottom(), shown.top(), shown.bottom(), {within.top(), within.bottom()},
                        room.height(), "down");
            if (wide.width() < room.width() && wide.height() < room.height() && room.contains(whole)) {
                EXPECT_TRUE(room.contains(wide)) << "its caption is out of sight: " << wide.y() << "+" << wide.height()
                                                 << " in " << room.y() << "+" << room.height();
            }
        }
    }

    /// A text, such as a report, shows its caret's line, and its whole card where the page from its start to the
    /// card's end fits the view: so the page can rest at its start, and at its left edge, with a report just wider or
    /// taller than the view.
    void expectTheCaretInSight(const QTextEdit& text) {
        const QRect caret = text.cursorRect().translated(text.viewport()->mapTo(&window(), QPoint()));
        const QWidget& card = *text.parentWidget();
        for (const QWidget* view : viewsAround(text)) {
            const QRect room = shownInWindow(*view);
            const QRect page = placeInWindow(*static_cast<const QScrollArea*>(view->parentWidget())->widget());
            const QRect lead(page.topLeft(), placeInWindow(card).bottomRight());
            const QRect shownCard = shownInWindow(card);
            const QRect shownText = shownInWindow(text);
            if (lead.width() <= room.width()) {
                EXPECT_EQ(shownCard.left(), placeInWindow(card).left()) << "across";
                EXPECT_EQ(shownCard.right(), placeInWindow(card).right()) << "across";
            } else {
                EXPECT_TRUE(shownText.left() <= caret.left() && shownText.right() >= caret.right())
                    << "the caret at " << caret.left() << " is out of sight across";
            }
            if (lead.height() <= room.height()) {
                EXPECT_EQ(shownCard.top(), placeInWindow(card).top()) << "down";
                EXPECT_EQ(shownCard.bottom(), placeInWindow(card).bottom()) << "down";
            } else {
                EXPECT_TRUE(shownText.top() <= caret.top() && shownText.bottom() >= caret.bottom())
                    << "the caret at " << caret.top() << " is out of sight down";
            }
        }
    }

    /// Tab and then Backtab round the window, as key events.
    void expectEveryStopInSight() {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            const QWidget* const start = QApplication::focusWidget();
            int stops = 0;
            do {
                expectTheFocusInSight();
                QTest::keyClick(QApplication::focusWidget(), key);
                QApplication::processEvents();
            } while (QApplication::focusWidget() != start && ++stops < 2000);
        }
    }

    static std::string nameOfControl(const QWidget& control) {
        const QWidget& named = control.objectName().isEmpty() ? *control.parentWidget() : control;
        return named.objectName().toStdString();
    }
};

class EveryDataWindowOnASmallScreen : public SmallScreen, public testing::WithParamInterface<std::string> {
protected:
    EveryDataWindowOnASmallScreen() {
        open(GetParam());
        take("largest");
    }
};

TEST_P(EveryDataWindowOnASmallScreen, ScrollsAsOnePageAndShowsTheFocus) {
    atEachSmallSize([&](const std::string& where) {
        SCOPED_TRACE(where);
        expectOnePage();
        expectEveryStopInSight();
    });
}

/// It moves sideways only to show a focused control that the view doesn't show at its left edge.
TEST_P(EveryDataWindowOnASmallScreen, RestsAtItsLeftEdgeWhileResized) {
    expectToRestAcrossWhileResized(500);
}

INSTANTIATE_TEST_SUITE_P(, EveryDataWindowOnASmallScreen, testing::ValuesIn(dataWindows()),
                         [](const auto& window) { return unaccented(window.param); });

class EveryReportWindowOnASmallScreen : public SmallScreen, public testing::WithParamInterface<Visit> {
protected:
    EveryReportWindowOnASmallScreen() {
        open(GetParam().data);
        take("largest");
        for (const std::string& step : GetParam().steps) take(step);
    }

    ReportArea* report() const { return window().findChild<ReportArea*>(); }
};

TEST_P(EveryReportWindowOnASmallScreen, ScrollsAsOnePageAndShowsTheFocus) {
    atEachSmallSize([&](const std::string& where) {
        SCOPED_TRACE(where);
        expectOnePage();
        expectEveryStopInSight();
    });
}

/// With its report as wide as the view, or a little wider, as well as much wider: the caret at its first text stays
/// in sight at the page's left edge.
TEST_P(EveryReportWindowOnASmallScreen, RestsAtItsLeftEdgeWhileResized) {
    for (const int height : {600, 400}) expectToRestAcrossWhileResized(height);
}

TEST_P(EveryReportWindowOnASmallScreen, KeepsWhatAReportDoesntHoldInSightAcross) {
    for (const int width : {640, 700, 800, 940}) expectInSightAcross(width);
}

/// Keys move the caret and select as in a read-only text box, the page follows the caret, and the report stays.
class EveryReportOnASmallScreen : public EveryReportWindowOnASmallScreen {};

TEST_P(EveryReportOnASmallScreen, ReadsAndSelectsFromTheKeyboard) {
    ReportArea* const area = report();
    ASSERT_NE(area, nullptr);
    window().resize(window().minimumSize());
    QApplication::processEvents();
    while (QApplication::focusWidget() != area) press(Qt::Key_Tab);
    const QString text = area->toPlainText();
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(area, pressed, modifiers);
        QApplication::processEvents();
        expectTheFocusInSight();
        return area->textCursor();
    };

    // The opening blank lines are flattened on screen, and the caret never rests in them.
    const int firstText = static_cast<int>(text.indexOf(QRegularExpression("\\S")));
    const int firstLine = area->document()->findBlock(firstText).blockNumber();
    const QWidget& card = *area->parentWidget();
    EXPECT_EQ(key(Qt::Key_End, Qt::ControlModifier).position(), text.size());
    EXPECT_EQ(key(Qt::Key_Home, Qt::ControlModifier).position(), firstText);
    EXPECT_EQ(shownInWindow(card).top(), placeInWindow(card).top()) << "the report's card is cut at the top";
    // Beside or under a chart, six lines at least.
    EXPECT_GE(shownInWindow(*area).height(), std::min(area->height(), 6 * area->fontMetrics().lineSpacing()));
    const int firstLineEnd = key(Qt::Key_End).position();
    EXPECT_EQ(firstLineEnd, text.indexOf('\n', firstText));
    EXPECT_EQ(key(Qt::Key_Home).position(), firstText);
    EXPECT_EQ(key(Qt::Key_Up).position(), firstText);
    EXPECT_GT(key(Qt::Key_Down).blockNumber(), firstLine);
    EXPECT_EQ(key(Qt::Key_Up).blockNumber(), firstLine);

    // A page is what the window shows of the report, less a line.
    const int shown = shownInWindow(*area).height();
    const int top = area->cursorRect().top();
    const int paged = key(Qt::Key_PageDown).position();
    if (paged < text.size()) {
        EXPECT_GT(area->cursorRect().top() - top, shown / 2);
        EXPECT_LE(area->cursorRect().top() - top, shown);
    }
    EXPECT_EQ(key(Qt::Key_PageUp).position(), firstText);
    EXPECT_EQ(key(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier).selectionStart(), firstText);

    const QTextCursor selected = key(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(selected.selectionStart(), firstText);
    EXPECT_EQ(selected.selectionEnd(), text.size());
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), selected.selectedText().replace(QChar::ParagraphSeparator, '\n'));

    key(Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(area, "x");
    key(Qt::Key_Delete);
    EXPECT_EQ(area->toPlainText(), text);
}

/// Where the view has just the room for it and the page's margin above it, a report that Tab reaches is shown with
/// its whole card.
TEST_P(EveryReportOnASmallScreen, ShowsItsWholeCardWhereItFits) {
    ReportArea* const area = report();
    ASSERT_NE(area, nullptr);
    const QWidget& card = *area->parentWidget();
    const QScrollArea& body = *bodyOf(window());
    const QWidget& view = *body.viewport();
    for (const int spare : {0, 3, 9}) {
        window().resize(1180, 690);
        QApplication::processEvents();
        const int cardEnd = card.mapTo(body.widget(), QPoint(0, card.height())).y();
        window().resize(window().width(), window().height() - view.height() + cardEnd + spare);
        QApplication::processEvents();
        if (view.height() < card.height()) continue;  // The window can't be made so small.
        while (QApplication::focusWidget() != area) press(Qt::Key_Tab);
        EXPECT_EQ(shownInWindow(card), placeInWindow(card)) << spare << " pixels to spare";
        press(Qt::Key_Tab);
    }
}

/// A report's start is its top-left corner: with its first text, a report shows the page from its very top, where
/// its card begins, and from its left edge, however far the student scrolled it down and sideways, as its window is
/// shown again after Volver, after Ctrl+Home, and after a drag held above the view. Also where the view could show
/// the card whole, but not with the page's margin above it, or the report but not its card.
TEST_P(EveryReportOnASmallScreen, GoesToThePagesTopLeftCornerWithItsFirstText) {
    ReportArea* const area = report();
    ASSERT_NE(area, nullptr);
    const QWidget& card = *area->parentWidget();
    const QScrollArea& body = *bodyOf(window());
    QScrollBar& across = *body.horizontalScrollBar();
    QScrollBar& down = *body.verticalScrollBar();
    window().resize(1180, 690);
    QApplication::processEvents();
    const int frame = window().height() - body.viewport()->height();
    std::vector<QSize> sizes = {{640, 400}, {800, 600}};
    for (const int spare : {-12, 0, 9}) sizes.emplace_back(800, frame + card.height() + spare);
    // How far the page stands from its top-left corner.
    const auto fromCorner = [&] { return std::pair(across.value() - across.minimum(), down.value() - down.minimum()); };
    const std::pair corner(0, 0);
    // As the student leaves it, dragging the scroll bars' sliders.
    const auto slideTo = [&](int acrossTo, int downTo) {
        across.setSliderPosition(acrossTo);
        down.setSliderPosition(downTo);
        QApplication::processEvents();
    };
    const auto slideToTheEnds = [&] { slideTo(across.maximum(), down.maximum()); };
    const auto homeKey = [&] {
        QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        return fromCorner();
    };
    for (const QSize size : sizes) {
        window().resize(size);
        QApplication::processEvents();
        if (across.maximum() == across.minimum() && down.maximum() == down.minimum()) continue;
        if (window().size() != size) continue;
        SCOPED_TRACE(windowName() + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
        slideToTheEnds();
        ASSERT_NE(fromCorner(), corner);
        click(window().findChild<QWidget*>("volver") ? "volver" : "gohome");
        if (windowName() != GetParam().data) open(GetParam().data);
        for (const std::string& step : GetParam().steps) take(step);
        ASSERT_EQ(QApplication::focusWidget(), area);
        EXPECT_EQ(fromCorner(), corner) << "shown again";

        QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        slideToTheEnds();
        EXPECT_EQ(homeKey(), corner) << "from the report's end";
        slideTo(across.minimum() + 10, down.minimum() + 10);  // The caret in sight.
        EXPECT_EQ(homeKey(), corner) << "from a little down and sideways";

        // A drag held above the view, from the middle of what it shows of the report, the page scrolled down to the
        // report's lower half and sideways by half of what it shows.
        down.setSliderPosition(area->mapTo(body.widget(), QPoint(0, area->height() / 2)).y());
        slideTo(across.value() + shownInWindow(*area).width() / 2, down.value());
        const QPoint start = shownInWindow(*area).center();
        const QPoint above(start.x(), shownInWindow(*body.viewport()).top() - 30);
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window().windowHandle(), start - QPoint(0, 10));
        QTest::mouseMove(window().windowHandle(), above);
        EXPECT_TRUE(QTest::qWaitFor([&] { return fromCorner() == corner; }, 5000))
            << "a drag stops " << fromCorner().first << " pixels across and " << fromCorner().second << " down";
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, above);
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryReportWindowOnASmallScreen, testing::ValuesIn(kTour),
                         [](const auto& visit) { return unaccented(visit.param.report); });

/// Every report window but the record, which shows a table of boxes.
std::vector<Visit> reportTexts() {
    std::vector<Visit> visits = kTour;
    std::erase_if(visits, [](const Visit& visit) { return visit.report == "GI_MRP_Solucion1"; });
    return visits;
}

INSTANTIATE_TEST_SUITE_P(, EveryReportOnASmallScreen, testing::ValuesIn(reportTexts()),
                         [](const auto& visit) { return unaccented(visit.param.report); });

/// A report under a real mouse, through its window as on a desktop: of each kind, plain, beside a chart, and paged.
class ReportUnderTheMouse : public EveryReportWindowOnASmallScreen {
protected:
    ReportUnderTheMouse() {
        window().resize(window().minimumSize());
        QApplication::processEvents();
    }

    QScrollBar& page() const { return *window().findChild<QScrollArea*>()->verticalScrollBar(); }
    /// The part of the body's page in sight, in the window's coordinates.
    QRect view() const { return shownInWindow(*window().findChild<QScrollArea*>()->viewport()); }
    /// A line of the report, in the window's coordinates: the one that holds the point.
    QRect lineAt(QPoint point) const {
        const QPoint inText = report()->viewport()->mapFrom(&window(), point);
        return report()
            ->cursorRect(report()->cursorForPosition(inText))
            .translated(report()->viewport()->mapTo(&window(), QPoint()));
    }

    void pressAt(QPoint point) { QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, point); }
    void releaseAt(QPoint point) { QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, point); }
    void moveTo(QPoint point) {
        QTest::mouseMove(window().windowHandle(), point);
        QApplication::processEvents();
    }
};

TEST_P(ReportUnderTheMouse, AClickLandsWhereItPoints) {
    press(Qt::Key_Tab);  // The focus elsewhere, as after Volver.
    ASSERT_NE(QApplication::focusWidget(), report());
    page().setValue(page().maximum() / 2);  // As the wheel leaves it.
    QApplication::processEvents();
    const int scrolled = page().value();
    const QPoint point = view().center();
    const QRect line = lineAt(point);

    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, point);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), report());
    EXPECT_EQ(page().value(), scrolled) << "the clicked line moved";
    EXPECT_EQ(lineAt(point), line);
    EXPECT_TRUE(line.contains(report()->cursorRect().translated(report()->viewport()->mapTo(&window(), QPoint()))));

    // A line that the view shows only in part comes into sight, and no more than it.
    const QPoint edge(point.x(), view().bottom() - 2);
    const QRect cut = lineAt(edge);
    if (page().value() == page().maximum() || cut.bottom() <= view().bottom()) return;
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, edge);
    QApplication::processEvents();
    EXPECT_TRUE(view().contains(cut.translated(0, scrolled - page().value())));
    EXPECT_LE(page().value() - scrolled, cut.height());
}

TEST_P(ReportUnderTheMouse, ADragHeldPastTheEdgeSelectsToTheReportsEnd) {
    const QPoint start = view().center();
    pressAt(start);
    const int anchor = report()->textCursor().position();
    moveTo(start + QPoint(0, 10));
    moveTo({start.x(), view().bottom() + 30});  // Below the page, held still.
    const int end = static_cast<int>(report()->toPlainText().size());
    const auto reportsEdgeInSight = [&](bool bottom) {
        const QRect shown = shownInWindow(*report());
        const QRect whole = placeInWindow(*report());
        return bottom ? shown.bottom() == whole.bottom() : shown.top() == whole.top();
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return report()->textCursor().position() == end && reportsEdgeInSight(true); }, 5000));
    EXPECT_EQ(report()->textCursor().anchor(), anchor);

    // And back up, past the top, to the first text.
    moveTo({start.x(), view().top() - 30});
    EXPECT_TRUE(QTest::qWaitFor([&] { return reportsEdgeInSight(false); }, 5000));
    releaseAt({start.x(), view().top() - 30});
    const int firstText = static_cast<int>(report()->toPlainText().indexOf(QRegularExpression("\\S")));
    EXPECT_EQ(report()->textCursor().selectionStart(), std::min(firstText, anchor));
    // Once the button is up, the page stays.
    const int scrolled = page().value();
    QTest::qWait(200);
    EXPECT_EQ(page().value(), scrolled);
}

/// A right or a middle click leaves the page, the caret and the line under the pointer where they are, with the caret
/// out of sight after the wheel, whether the report had the focus or not; the copy menu of a right click opens over
/// the line clicked, and the page stays as it closes.
TEST_P(ReportUnderTheMouse, ARightOrMiddleClickMovesNothing) {
    QScrollBar& across = *window().findChild<QScrollArea*>()->horizontalScrollBar();
    for (const bool onTheReport : {true, false}) {
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(button == Qt::RightButton ? "right" : "middle") +
                         (onTheReport ? ", the focus on the report" : ", the focus elsewhere"));
            moveFocusTo(report());
            if (!onTheReport) press(Qt::Key_Tab);
            // As the wheel leaves it, with the report's end at the bottom of the view.
            const QScrollArea& body = *window().findChild<QScrollArea*>();
            page().setValue(report()->mapTo(body.widget(), QPoint(0, report()->height())).y() -
                            body.viewport()->height());
            QApplication::processEvents();
            const QRect caret = report()->cursorRect().translated(report()->viewport()->mapTo(&window(), QPoint()));
            ASSERT_FALSE(view().intersects(caret)) << "the caret is in sight";
            const int scrolled = page().value();
            const int position = report()->textCursor().position();
            const QPoint point = shownInWindow(*report()).center();
            const QRect line = lineAt(point);

            QTest::mouseClick(window().windowHandle(), button, {}, point);
            QApplication::processEvents();
            if (button == Qt::RightButton) {
                ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000))
                    << "no copy menu";
                QWidget* const menu = QApplication::activePopupWidget();
                EXPECT_EQ(menu->pos(), window().mapToGlobal(point));
                EXPECT_EQ(page().value(), scrolled) << "with the menu open";
                QTest::keyClick(menu, Qt::Key_Escape);
                QApplication::processEvents();
                ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            }
            EXPECT_EQ(page().value(), scrolled);
            EXPECT_EQ(across.value(), across.minimum());
            EXPECT_EQ(lineAt(point), line);
            EXPECT_EQ(report()->textCursor().position(), position);
        }
    }
}

/// Once the student scrolls the page with the wheel, the page rests where they put it as the window is resized, though
/// the caret is out of sight; a key that moves the caret brings it back, and the page follows it again.
TEST_P(ReportUnderTheMouse, AResizeAfterTheWheelLeavesThePageWhereTheStudentPutIt) {
    moveFocusTo(report());
    QApplication::processEvents();
    const QScrollArea& body = *window().findChild<QScrollArea*>();
    const QPoint point = body.viewport()->rect().center();
    for (int notch = 0; notch < 4; ++notch) {
        QWheelEvent wheel(point, body.viewport()->mapToGlobal(point), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(body.viewport(), &wheel);
    }
    QApplication::processEvents();
    const auto caretShown = [&] {
        return view().contains(report()->cursorRect().translated(report()->viewport()->mapTo(&window(), QPoint())));
    };
    ASSERT_FALSE(caretShown()) << "the wheel left the caret in sight";
    const int scrolled = page().value();
    const QSize smallest = window().size();
    for (int step = 1; step <= 12; ++step) {
        window().resize(smallest + QSize(8 * step, 3 * step));
        QApplication::processEvents();
        EXPECT_EQ(page().value(), std::min(scrolled, page().maximum())) << "at " << window().width() << " px";
    }

    press(Qt::Key_Down);
    ASSERT_TRUE(caretShown());
    for (int step = 11; step >= 0; --step) {
        window().resize(smallest + QSize(8 * step, 3 * step));
        QApplication::processEvents();
        EXPECT_TRUE(caretShown()) << "at " << window().width() << " px";
    }
}

/// The visits of these report windows.
std::vector<Visit> visitsTo(const std::vector<std::string>& reports) {
    std::vector<Visit> visits = kTour;
    std::erase_if(visits, [&](const Visit& visit) { return std::ranges::count(reports, visit.report) == 0; });
    return visits;
}

/// A report of each kind: plain, beside a chart, and paged.
INSTANTIATE_TEST_SUITE_P(, ReportUnderTheMouse,
                         testing::ValuesIn(visitsTo({"TeoriaColas_Solucion", "C_Experiencia_Sol",
                                                     "DecisionIncertidumbre_solucion"})),
                         [](const auto& visit) { return unaccented(visit.param.report); });

/// A selection made with the mouse, then a notch of the wheel that takes the selection's end out of sight, then a
/// click on a selected character in sight: the page stays, the character stays under the pointer, and the caret goes
/// there, as a click outside the selection does.
class ASelectedReportUnderTheMouse : public ReportUnderTheMouse {};

TEST_P(ASelectedReportUnderTheMouse, AClickInTheSelectionLandsWhereItPoints) {
    QScrollBar& across = *window().findChild<QScrollArea*>()->horizontalScrollBar();
    const QRect shown = shownInWindow(*report());
    ASSERT_GE(shown.height(), 8 * report()->fontMetrics().lineSpacing()) << "too little of the report in sight";
    // From three quarters down what the page shows of the report, up to its top line.
    const int x = shown.left() + shown.width() / 3;
    const QPoint from(x, shown.top() + shown.height() * 3 / 4);
    const QPoint to(x, shown.top() + report()->fontMetrics().lineSpacing() / 2);
    pressAt(from);
    moveTo(from - QPoint(0, 10));
    moveTo(to);
    releaseAt(to);
    const QTextCursor selected = report()->textCursor();
    ASSERT_TRUE(selected.hasSelection());

    // One notch down, which the report passes on to the page.
    QWidget& pageView = *window().findChild<QScrollArea*>()->viewport();
    const QPointF onPage = pageView.mapFrom(&window(), QPointF(to));
    QWheelEvent wheel(onPage, pageView.mapToGlobal(onPage), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&pageView, &wheel);
    QApplication::processEvents();
    const auto inWindow = [&](const QRect& rect) {
        return rect.translated(report()->viewport()->mapTo(&window(), QPoint()));
    };
    ASSERT_FALSE(view().contains(inWindow(report()->cursorRect()))) << "the wheel left the selection's end in sight";

    // The first printed character of the selection that is wholly in sight.
    const QString text = report()->toPlainText();
    int character = selected.selectionStart();
    QRect place;
    for (; character < selected.selectionEnd(); ++character) {
        QTextCursor before(report()->document());
        before.setPosition(character);
        QTextCursor after(before);
        after.setPosition(character + 1);
        place = inWindow(report()->cursorRect(before)) | inWindow(report()->cursorRect(after));
        if (!text.at(character).isSpace() && before.block() == after.block() && view().contains(place)) break;
    }
    ASSERT_LT(character, selected.selectionEnd()) << "no selected character in sight";
    const QPoint point = place.center();
    const int scrolled = page().value();
    const int scrolledAcross = across.value();

    pressAt(point);
    EXPECT_EQ(page().value(), scrolled) << "as the button goes down";
    releaseAt(point);
    QApplication::processEvents();
    EXPECT_EQ(page().value(), scrolled);
    EXPECT_EQ(across.value(), scrolledAcross);
    const QTextCursor pointed = report()->cursorForPosition(report()->viewport()->mapFrom(&window(), point));
    EXPECT_TRUE(pointed.position() == character || pointed.position() == character + 1) << "under the pointer";
    EXPECT_FALSE(report()->textCursor().hasSelection());
    EXPECT_EQ(report()->textCursor().position(), pointed.position());
}

/// Of each kind, and more beside a chart, or wider than the view.
INSTANTIATE_TEST_SUITE_P(
    , ASelectedReportUnderTheMouse,
    testing::ValuesIn(visitsTo({"TeoriaColas_Solucion", "C_Experiencia_Sol", "DecisionIncertidumbre_solucion",
                                "GI_CEPGradual_Solución", "ControlCal_V_Sol", "ControlCAl_AtribP_Sol",
                                "Distribucion_Equilibrado_Solucion", "DecisionElectra2_solucion"})),
    [](const auto& visit) { return unaccented(visit.param.report); });

/// A click on a field that a page shows only in part brings the rest of it into sight, with its caption, and on one
/// that it shows whole moves nothing: in the body, and in the record's frozen panes.
TEST_F(SmallScreen, AClickedFieldComesIntoSight) {
    const std::vector<std::vector<std::string>> visits = {
        {"DecisionIncertidumbre", "largest", "Alfa"},
        {"GI_MRP", "largest", "Resolver", "NBC(0)"},
    };
    for (const std::vector<std::string>& visit : visits) {
        SCOPED_TRACE(visit.back());
        open(visit.front());
        for (std::size_t step = 1; step + 1 < visit.size(); ++step) take(visit[step]);
        window().resize(window().minimumSize());
        QApplication::processEvents();
        QWidget& field = control(visit.back());
        QScrollArea* page = nullptr;
        for (QWidget* up = field.parentWidget(); up && !page; up = up->parentWidget()) {
            page = qobject_cast<QScrollArea*>(up);
        }
        // Its top ten pixels at the bottom of the page's view, or its bottom ten at the top.
        const int top = field.mapTo(page->widget(), QPoint()).y();
        QScrollBar* const bar = page->verticalScrollBar();
        bar->setValue(top + 10 - page->viewport()->height());
        if (shownInWindow(field).height() != 10) bar->setValue(top + field.height() - 10);
        QApplication::processEvents();
        ASSERT_EQ(shownInWindow(field).height(), 10);
        QTest::mouseClick(&field, Qt::LeftButton, {}, field.mapFrom(&window(), shownInWindow(field).center()));
        QApplication::processEvents();
        ASSERT_TRUE(field.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &field);
        expectTheFocusInSight();

        // Wholly in sight at the top of the view, its caption above it out of sight: the click leaves the page.
        moveFocusTo(&control("gohome"));
        bar->setValue(top - shownPart(*page->viewport()).top());
        QApplication::processEvents();
        ASSERT_EQ(shownInWindow(field), placeInWindow(field));
        const int scrolled = bar->value();
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, shownInWindow(field).center());
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), scrolled);
    }
}

/// After a message, the field that it sends the student back to comes into sight, though it had the focus already.
TEST_F(SmallScreen, AMessageBringsItsFieldIntoSight) {
    open("Juegos_n");
    take("largest");
    window().resize(window().minimumSize());
    // The table's last cell, at the bottom right of the page.
    QWidget* field = nullptr;
    for (QWidget* stop : tabStops(&window())) {
        if (qobject_cast<QLineEdit*>(stop) && stop->isVisible()) field = stop;
    }
    type(field->objectName().toStdString(), "abc");
    auto* const body = window().findChild<QScrollArea*>();
    for (QScrollBar* bar : {body->horizontalScrollBar(), body->verticalScrollBar()}) bar->setValue(0);
    ASSERT_EQ(QApplication::focusWidget(), field);
    ASSERT_TRUE(shownInWindow(*field).isEmpty());
    EXPECT_EQ(click("Resolver"), "Debe completar la tabla de resultados");
    ASSERT_EQ(QApplication::focusWidget(), field);
    expectTheFocusInSight();
}

class EveryDataWindowsPage : public Page, public testing::WithParamInterface<std::string> {
protected:
    EveryDataWindowsPage() {
        open(GetParam());
        take("largest");
    }
};

TEST_P(EveryDataWindowsPage, KeepsWhatATableDoesntHoldInSightAcross) {
    for (const int width : {640, 700, 800, 940}) expectInSightAcross(width);
}

INSTANTIATE_TEST_SUITE_P(, EveryDataWindowsPage, testing::ValuesIn(dataWindows()),
                         [](const auto& window) { return unaccented(window.param); });

class EveryReportWindowsPage : public Page, public testing::WithParamInterface<Visit> {
protected:
    EveryReportWindowsPage() {
        open(GetParam().data);
        take("example");
        for (const std::string& step : GetParam().steps) take(step);
    }
};

TEST_P(EveryReportWindowsPage, RestsAtItsLeftEdgeWhileResized) {
    for (const int height : {600, 400}) expectToRestAcrossWhileResized(height);
}

INSTANTIATE_TEST_SUITE_P(, EveryReportWindowsPage, testing::ValuesIn(kTour),
                         [](const auto& visit) { return unaccented(visit.param.report); });

}  // namespace
}  // namespace tremio
