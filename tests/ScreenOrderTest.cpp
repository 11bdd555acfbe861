// What a student meets on every window's screen: Tab in reading order, and buttons that show their captions whole.
#include <QAbstractScrollArea>
#include <QRegularExpression>

#include "support/Tour.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// The tables whose cells Tab visits in an order of their own, column by column, as a data-entry order. Everything
/// else in these windows, and all of every other window, follows the screen.
const std::map<std::string, QRegularExpression> kTablesInTheirOwnOrder = {
    // The item columns one after another, the scheduled receipts after the master schedule, the letters last.
    {"GI_MRP", QRegularExpression(R"(^(Art|D|NEle|D1|NEle1|ID|Stock|Sc|TS|TamañoLote|UniPA|Unid.)\(\d+\)$)"
                                  R"(|^(NoArticulo|Mostrar)$)")},
    {"Localizacion_CG", QRegularExpression(R"(^(localiz|Q|X|Y)\(\d+\)$)")},
    // All the samples' first values, then their sizes.
    {"ControlCal_AtribP", QRegularExpression(R"(^(r|tamano)\(\d+\)$)")},
    {"ControlCal_NDef", QRegularExpression(R"(^(r|N)\(\d+\)$)")},
};

/// A control's place in its window as laid out, whatever the scroll areas show of it.
QRect placeOf(const QWidget& control, const QWidget& window) {
    QPoint corner;
    for (const QWidget* widget = &control; widget != &window; widget = widget->parentWidget()) {
        const QWidget* const viewport = widget->parentWidget();
        const auto* area = viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
        if (!area || area->viewport() != viewport) corner += widget->pos();
    }
    return {corner, control.size()};
}

struct Stop {
    std::string name;
    QRect place;
};

/// Whether a student reading the screen meets `later` before `earlier`: further left in the same line, or higher up
/// and not in a column of its own, set apart at the right as a card or a block of a table is. What a control holds
/// comes after it.
bool readBefore(const QRect& later, const QRect& earlier) {
    constexpr int kColumnGap = 2 * kSpacing;
    if (earlier.contains(later)) return false;
    const int overlap = std::min(later.bottom(), earlier.bottom()) - std::max(later.top(), earlier.top());
    if (2 * overlap > std::min(later.height(), earlier.height())) return later.center().x() < earlier.center().x();
    return later.center().y() < earlier.center().y() && later.left() < earlier.right() + kColumnGap;
}

class ScreenOrder : public WindowTest {
protected:
    /// Tab's round of the front window, from the top left corner of the band.
    std::vector<Stop> tabRound() {
        const QWidget* const start = window().focusWidget();
        std::vector<Stop> stops;
        do {
            const QWidget* const focused = window().focusWidget();
            if (!focused || stops.size() > 1000) throw std::logic_error("Tab lost its way in " + windowName());
            const QWidget& named = focused->objectName().isEmpty() ? *focused->parentWidget() : *focused;
            stops.push_back({named.objectName().toStdString(), placeOf(named, window())});
            press(Qt::Key_Tab);
        } while (window().focusWidget() != start);
        const auto home = std::ranges::find(stops, "gohome", &Stop::name);
        std::rotate(stops.begin(), home, stops.end());
        return stops;
    }

    void expectTabInReadingOrder() {
        const auto own = kTablesInTheirOwnOrder.find(windowName());
        const auto inOwnOrder = [&](const Stop& stop) {
            return own != kTablesInTheirOwnOrder.end() && own->second.match(toQt(stop.name)).hasMatch();
        };
        const std::vector<Stop> stops = tabRound();
        for (auto later = stops.begin(); later != stops.end(); ++later) {
            const auto misplaced = std::find_if(stops.begin(), later, [&](const Stop& earlier) {
                return !(inOwnOrder(earlier) && inOwnOrder(*later)) && readBefore(later->place, earlier.place);
            });
            EXPECT_EQ(misplaced, later) << windowName() << ": Tab reaches " << later->name << " after "
                                        << misplaced->name;
        }
    }

    /// Every window can be made 640 x 400. There every button shows its icon and caption whole, and the band and the
    /// foot lie whole within the window, with their buttons and headings; a heading too long for the band is
    /// shortened on the screen alone. The body scrolls instead.
    void expectNothingCutAtTheSmallestSize() {
        ASSERT_EQ(window().minimumSize(), QSize(640, 400)) << windowName();
        window().resize(window().minimumSize());
        QApplication::processEvents();
        const QRect room = window().rect();
        const auto inBody = [](const QWidget* control) {
            for (const QWidget* up = control; up; up = up->parentWidget()) {
                if (qobject_cast<const QAbstractScrollArea*>(up)) return true;
            }
            return false;
        };
        const std::string size = std::to_string(room.width()) + " x " + std::to_string(room.height());
        for (const QWidget* strip : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!strip->isVisible() || inBody(strip)) continue;
            EXPECT_TRUE(room.contains(strip->geometry())) << windowName() << " at " << size;
            EXPECT_GE(strip->height(), strip->layout()->totalHeightForWidth(strip->width())) << windowName();
        }
        for (const Button* button : window().findChildren<Button*>()) {
            if (!button->isVisible()) continue;
            SCOPED_TRACE(windowName() + " at " + size + ": " + button->text().toStdString());
            EXPECT_GE(button->width(), button->sizeHint().width());
            if (!inBody(button)) {
                EXPECT_TRUE(room.contains(placeOf(*button, window())));
            }
        }
        for (const Label* label : window().findChildren<Label*>()) {
            if (!label->isVisible() || inBody(label)) continue;
            SCOPED_TRACE(windowName() + " at " + size + ": " + label->value());
            EXPECT_GE(label->width(), label->minimumSizeHint().width());
            EXPECT_TRUE(room.contains(placeOf(*label, window())));
        }
    }
};

class EveryDataWindowOnScreen : public ScreenOrder, public testing::WithParamInterface<std::string> {
protected:
    EveryDataWindowOnScreen() {
        open(GetParam());
        take("largest");
    }
};

TEST_P(EveryDataWindowOnScreen, TabFollowsTheScreen) {
    expectTabInReadingOrder();
}

TEST_P(EveryDataWindowOnScreen, NothingIsCutAtItsSmallestSize) {
    expectNothingCutAtTheSmallestSize();
}

INSTANTIATE_TEST_SUITE_P(, EveryDataWindowOnScreen, testing::ValuesIn(dataWindows()),
                         [](const auto& window) { return unaccented(window.param); });

class EveryReportWindowOnScreen : public ScreenOrder, public testing::WithParamInterface<Visit> {
protected:
    EveryReportWindowOnScreen() {
        open(GetParam().data);
        take("example");
        for (const std::string& step : GetParam().steps) take(step);
    }
};

TEST_P(EveryReportWindowOnScreen, TabFollowsTheScreen) {
    expectTabInReadingOrder();
}

TEST_P(EveryReportWindowOnScreen, NothingIsCutAtItsSmallestSize) {
    expectNothingCutAtTheSmallestSize();
}

/// A title too long for the band is shortened at its end, as a title bar shortens it, and its reader hears it whole.
TEST_F(ScreenOrder, TheBandShortensItsTitleAtTheEnd) {
    open("ControlCal_V");
    take("largest");
    click("Resolver");
    const Label& heading = control<Label>("Label1");
    const Label& subheading = control<Label>("Label2");
    const auto whole = [](const Label& label) { return label.fontMetrics().horizontalAdvance(label.text()); };
    const auto shortened = [&](const Label& label) { return label.contentsRect().width() < whole(label); };
    for (const int width : {1180, 900, 640}) {
        window().resize(width, 400);
        QApplication::processEvents();
        SCOPED_TRACE(width);
        EXPECT_FALSE(shortened(heading));
        EXPECT_EQ(shortened(subheading), width == 640);
    }
    EXPECT_EQ(window().accessibleName(), heading.text() + ", " + subheading.text());
}

/// The arrows of a paged report change captions from page to page.
TEST_F(ScreenOrder, EveryPageShowsItsArrowsWholeAtTheSmallestSize) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> pagedReports = {
        {"DecisionIncertidumbre", {"forward1", "forward2", "Continuar1"}},
        {"DecisionRiesgoNobayesiano", {"forward1", "forward2"}},
    };
    for (const auto& [data, arrows] : pagedReports) {
        open(data);
        take("largest");
        click("Resolver");
        for (const std::string& arrow : arrows) {
            click(arrow);
            expectNothingCutAtTheSmallestSize();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryReportWindowOnScreen, testing::ValuesIn(kTour),
                         [](const auto& visit) { return unaccented(visit.param.report); });

}  // namespace
}  // namespace tremio
