// What holds for every technique, whatever is typed or loaded.
#include <QtTest/qtestkeyboard.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <set>

#include "platform/LineChart.h"
#include "shell/Menus.h"
#include "support/Tour.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

std::string nameOf(const QObject* object) {
    return object->objectName().toStdString();
}

void expectNothingUndefined(const QWidget& window) {
    static const QRegularExpression undefined("\\b(nan|inf)\\b", QRegularExpression::CaseInsensitiveOption);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const auto* cell = dynamic_cast<const GridCell*>(control);
        const QString text =
            cell ? cell->text() : control->property("text").toString() + control->property("plainText").toString();
        EXPECT_FALSE(text.contains(undefined)) << text.toStdString();
    }
}

void expectNoCaptionCut(const QWidget& window) {
    for (const Label* label : window.findChildren<Label*>()) {
        if (!label->isVisible()) continue;
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->value();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->value();
    }
}

/// What a reader meets: the window as a window; each field that it shows by a name of its own in the window, which
/// isn't what the field holds; each chart by its title.
void expectAReaderNamesEverything(const QWidget& window) {
    QAccessibleInterface* const described = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&window));
    EXPECT_EQ(described->role(), QAccessible::Window);
    EXPECT_FALSE(described->text(QAccessible::Name).isEmpty());

    std::map<QString, std::string> named;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool reads = dynamic_cast<NamedField*>(control) || qobject_cast<QAbstractButton*>(control) ||
                           dynamic_cast<LineChart*>(control);
        // Once a drawn cell has made its box, the box speaks for it.
        const auto* const cell = dynamic_cast<const GridCell*>(control);
        if (!reads || (cell && cell->madeEditor()) || !control->isVisibleTo(&window) || !control->isEnabled()) continue;
        const auto* const ofCell = dynamic_cast<const GridCell*>(control->parentWidget());
        const std::string name = ofCell ? nameOf(ofCell) : nameOf(control);
        QAccessibleInterface* const field = QAccessible::queryAccessibleInterface(control);
        const QString spoken = field->text(QAccessible::Name);
        EXPECT_FALSE(spoken.isEmpty()) << name;
        if (spoken.isEmpty()) continue;
        // A list of entries answers its name for every text.
        if (!qobject_cast<QAbstractItemView*>(control)) {
            EXPECT_NE(spoken, field->text(QAccessible::Value)) << name;
        }
        EXPECT_EQ(spoken, spoken.simplified()) << name;
        const auto [earlier, first] = named.emplace(spoken, name);
        EXPECT_TRUE(first) << name << " and " << earlier->second << " are both \"" << spoken.toStdString() << '"';
        if (dynamic_cast<LineChart*>(control)) {
            EXPECT_FALSE(field->text(QAccessible::Description).isEmpty()) << name;
        }
    }
}

/// The descriptions that a reader can reach in the window: those of its widgets and of the parts that they list.
/// Panels and windows list only widgets, each of which is collected on its own; asking them for each of hundreds
/// would take seconds.
void collectDescriptions(QAccessibleInterface* description, std::set<QAccessibleInterface*>& all) {
    if (!description || !all.insert(description).second) return;
    if (description->role() == QAccessible::Client || description->role() == QAccessible::Window) return;
    for (int i = 0; i < description->childCount(); ++i) collectDescriptions(description->child(i), all);
}

std::string describedAs(QAccessibleInterface* description) {
    const QObject* const object = description->object();
    return description->text(QAccessible::Name).toStdString() + " (" +
           (object ? object->metaObject()->className() + (" " + nameOf(object)) : "a part") + ")";
}

/// What a reader is told has the focus: one object, named, which is the widget that takes the keys, a list also where
/// its text is typed in its box, or the part that stands for a list of entries there, its current entry.
void expectOneFocus(QWidget& window) {
    std::set<QAccessibleInterface*> all;
    collectDescriptions(QAccessible::queryAccessibleInterface(&window), all);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        collectDescriptions(QAccessible::queryAccessibleInterface(control), all);
    }
    QWidget* const keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    std::vector<QAccessibleInterface*> focused;
    std::copy_if(all.begin(), all.end(), std::back_inserter(focused),
                 [](QAccessibleInterface* description) { return description->state().focused; });
    std::string told;
    for (QAccessibleInterface* description : focused) told += " \"" + describedAs(description) + '"';
    ASSERT_EQ(focused.size(), 1u) << nameOf(keys) << " takes the keys, and a reader is told of" << told;

    QAccessibleInterface* const one = focused.front();
    EXPECT_FALSE(one->text(QAccessible::Name).isEmpty()) << told;
    const auto* const entries = qobject_cast<const QAbstractItemView*>(keys);
    if (entries && entries->currentIndex().isValid()) {
        ASSERT_NE(one->parent(), nullptr) << told;
        EXPECT_EQ(one->parent()->object(), keys) << told;
        EXPECT_EQ(one->text(QAccessible::Name), entries->currentIndex().data().toString());
    } else {
        EXPECT_EQ(one->object(), keys) << nameOf(keys) << " takes the keys, and a reader is told of" << told;
    }
}

/// Tabs through the window from where the focus stands until it comes back to a widget it reached, checking what a
/// reader is told at each step. Each list that it reaches is opened with the keyboard, moved on and closed again.
void expectOneFocusAlongTheTabOrder(Driver& driver) {
    std::set<const QWidget*> reached;
    while (reached.insert(QApplication::focusWidget()).second) {
        SCOPED_TRACE(driver.focus());
        expectOneFocus(driver.window());
        if (const auto* list = qobject_cast<const QComboBox*>(QApplication::focusWidget()); list && list->count()) {
            for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Down, Qt::Key_Escape}) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QApplication::processEvents();
                SCOPED_TRACE(QKeySequence(key).toString().toStdString());
                expectOneFocus(driver.window());
            }
        }
        driver.press(Qt::Key_Tab);
    }
}

class EveryMenu : public WindowTest {};

TEST_F(EveryMenu, AReaderNamesEveryEntry) {
    for (const Menu& menu : menuTree()) {
        SCOPED_TRACE(menu.name);
        open(menu.name);
        expectAReaderNamesEverything(window());
    }
}

/// However narrow the window, its tiles stand whole within the view, in fewer columns where need be, one beside or
/// under another in their order and none over another; the page scrolls only down.
TEST_F(EveryMenu, TakesItsTilesInFewerColumnsWhereTheWindowIsNarrow) {
    for (const Menu& menu : menuTree()) {
        open(menu.name);
        for (const int width : {640, 700, 800, 1000, 1280}) {
            window().resize(width, 400);
            QApplication::processEvents();
            SCOPED_TRACE(std::string(menu.name) + " at " + std::to_string(width));
            const auto* const body = window().findChild<QScrollArea*>();
            EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0);
            const QRect view(body->viewport()->mapTo(&window(), QPoint()), body->viewport()->size());
            std::vector<QRect> places;
            for (const MenuEntry& entry : menu.entries) {
                const QWidget& tile = control(entry.name);
                const QRect place(tile.mapTo(&window(), QPoint()), tile.size());
                EXPECT_TRUE(place.left() >= view.left() && place.right() <= view.right())
                    << entry.name << " spans " << place.left() << " to " << place.right() << " in " << view.left()
                    << " to " << view.right();
                EXPECT_GE(tile.width(), tile.minimumSizeHint().width()) << entry.name;
                if (!places.empty()) {
                    const QRect& before = places.back();
                    const bool beside = place.top() == before.top() && place.left() > before.right();
                    EXPECT_TRUE(beside || place.top() > before.bottom()) << entry.name;
                }
                places.push_back(place);
            }
            // Two columns of the longer menus where they fit.
            const bool twoColumns = places.size() > 1 && places[1].top() == places[0].top();
            if (std::string(menu.name) == kMainMenu) {
                EXPECT_EQ(twoColumns, width >= 800);
            }
        }
    }
}

class EveryDataWindow : public WindowTest, public testing::WithParamInterface<std::string> {
protected:
    EveryDataWindow() { open(GetParam()); }

    /// The boxes and lists that can be typed in now.
    std::vector<std::string> fields() const {
        std::vector<std::string> names;
        for (const QWidget* stop : tabStops(&window())) {
            const auto* list = qobject_cast<const QComboBox*>(stop);
            const auto* box = list ? list->lineEdit() : qobject_cast<const QLineEdit*>(stop);
            if (box && !box->isReadOnly() && stop->isVisible() && stop->isEnabled()) names.push_back(nameOf(stop));
        }
        return names;
    }

    /// Each single field; of each table its first cell, its last and all of them; and all the fields at once.
    std::set<std::vector<std::string>> fieldGroups() const {
        static const QRegularExpression cellNumbers(R"(\d*\(\d+\))");
        std::map<QString, std::vector<std::string>> tables;
        for (const std::string& name : fields()) tables[toQt(name).remove(cellNumbers)].push_back(name);
        std::set<std::vector<std::string>> groups = {fields()};
        for (const auto& [table, cells] : tables) groups.insert({{cells.front()}, {cells.back()}, cells});
        return groups;
    }

    void pressTheFormsCommands() {
        for (const Button* button : window().findChildren<Button*>()) {
            const bool ofTheForm = !dynamic_cast<const PictureButton*>(button);
            if (ofTheForm && button->isVisible() && button->isEnabled()) click(nameOf(button));
        }
    }

    /// Presses `Resolver`, and comes back.
    void expectAMessageOrAFiniteReport() {
        const bool refused = !click("Resolver").empty();
        EXPECT_EQ(refused, windowName() == GetParam());
        expectNothingUndefined(window());
        if (!refused) {
            window().close();
            navigator.window(toQt(GetParam())).present();
            switchTo(GetParam());
        }
    }
};

TEST_P(EveryDataWindow, OpensWithTheTextOfItsFocusedFieldSelectedToBeTypedOver) {
    QWidget* const focused = window().focusWidget();
    ASSERT_NE(focused, nullptr);
    const auto* list = qobject_cast<QComboBox*>(focused);
    QLineEdit* const box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(focused);
    ASSERT_NE(box, nullptr) << nameOf(focused);
    EXPECT_EQ(box->selectedText(), box->text());
    QTest::keyClicks(focused, "Mi problema");
    EXPECT_EQ(box->text(), "Mi problema");
}

TEST_P(EveryDataWindow, ItsExampleSavesBackTheSame) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
}

TEST_P(EveryDataWindow, ABadFileChangesNothingAndGivesOneMessage) {
    const std::string good = example();
    const std::string foreign = example(GetParam() == "TeoriaColas" ? "Juegos_n" : "TeoriaColas");
    const std::string before = save();
    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), good + std::string("\0\x89PNG", 5),
                                   std::string("Apuntes del tema 3\n"), foreign}) {
        EXPECT_EQ(load(bad), kCouldNotOpen);
        EXPECT_EQ(save(), before);
    }
}

TEST_P(EveryDataWindow, ACountTypedInAnotherSpellingSurvivesItsFile) {
    for (const QComboBox* control : window().findChildren<QComboBox*>()) {
        const auto* list = dynamic_cast<const CountList*>(control);
        if (!list) continue;
        const std::string name = nameOf(list);
        const std::string entry = list->itemText(1).toStdString();
        for (const std::string& typed : {entry + ".0", " " + entry, "0" + entry, entry + "e0"}) {
            SCOPED_TRACE(name + " = \"" + typed + '"');
            ASSERT_EQ(load(example()), "");
            type(name, typed);
            const std::string saved = save();
            click("nuevo");
            ASSERT_EQ(load(saved), "");
            EXPECT_EQ(text(name), entry);
            EXPECT_TRUE(save() == saved) << "the problem came back otherwise";
        }
    }
}

TEST_P(EveryDataWindow, JunkGivesAMessageOrAFiniteReport) {
    load(example());
    for (const std::vector<std::string>& group : fieldGroups()) {
        for (const char* junk : {"", "abc", "0", "-1", "2.5", "99999999999", "1e39", "-1e308", "1e-320", "1e999"}) {
            SCOPED_TRACE(group.front() + " to " + group.back() + " = " + junk);
            for (const std::string& name : group) type(name, junk);
            expectAMessageOrAFiniteReport();
            pressTheFormsCommands();
            expectAMessageOrAFiniteReport();
            click("nuevo");
            ASSERT_EQ(load(example()), "");
        }
    }
}

TEST_P(EveryDataWindow, ItsLargestProblemFitsAndTabReachesAllOfIt) {
    EXPECT_EQ(load(largestProblem()), "");
    expectNoCaptionCut(window());
    for (const auto* area : window().findChildren<QScrollArea*>()) {
        EXPECT_EQ(area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum(), 0);
    }

    std::set<std::string> reached;
    while (reached.insert(focus()).second) press(Qt::Key_Tab);
    EXPECT_THAT(reached, AllOf(testing::IsSupersetOf(fields()), testing::Contains("Resolver")));
}

TEST_P(EveryDataWindow, AReaderNamesEveryField) {
    EXPECT_EQ(load(largestProblem()), "");
    expectAReaderNamesEverything(window());
}

TEST_P(EveryDataWindow, AReaderIsToldOfOneFocusAtATime) {
    EXPECT_EQ(load(largestProblem()), "");
    expectOneFocusAlongTheTabOrder(*this);
}

INSTANTIATE_TEST_SUITE_P(, EveryDataWindow, testing::ValuesIn(dataWindows()),
                         [](const auto& window) { return unaccented(window.param); });

/// Of 250 characters, as a teacher might type to describe a problem.
std::string longTitle() {
    std::string title;
    for (int i = 1; title.size() < 240; ++i) title += "Planta de montaje número " + std::to_string(i) + " ";
    return title.substr(0, 250);
}

/// Every word of a printout is on its page, in type of 10 points or more.
void expectReadableWithinThePage(const QString& path) {
    constexpr double kMargin = 28;
    constexpr double kLineHeightPerPoint = 1.117;  // Ascent and descent of the report font
    QProcess reader;
    reader.start("pdftotext", {"-bbox", path, "-"});
    reader.waitForFinished(-1);
    const QString boxes = reader.readAllStandardOutput();
    const double pageWidth = QRegularExpression(R"re(<page width="(\S+)")re").match(boxes).captured(1).toDouble();
    static const QRegularExpression word(R"re(xMin="\S+" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">([^<]*)<)re");
    int words = 0;
    for (const QRegularExpressionMatch& found : word.globalMatch(boxes)) {
        ++words;
        EXPECT_LE(found.captured(2).toDouble(), pageWidth - kMargin + 0.5) << found.captured(4).toStdString();
        EXPECT_GE((found.captured(3).toDouble() - found.captured(1).toDouble()) / kLineHeightPerPoint, 9.95)
            << found.captured(4).toStdString();
    }
    EXPECT_GT(words, 10);
}

class EveryReportWindow : public WindowTest, public testing::WithParamInterface<Visit> {};

TEST_P(EveryReportWindow, ShowsAndPrintsTheExampleAndTheLargestProblem) {
    for (const char* problem : {"example", "largest"}) {
        open(GetParam().data);
        take(problem);
        const bool withALongTitle = problem == std::string("largest") && GetParam().data != "GI_MRP";
        if (withALongTitle) type(window().findChild<QLineEdit*>("Título") ? "Título" : "Titulo1", longTitle());
        for (const std::string& step : GetParam().steps) ASSERT_EQ(take(step), "") << step;
        ASSERT_EQ(windowName(), GetParam().report);
        expectNothingUndefined(window());
        expectNoCaptionCut(window());
        const std::string printed = squeezed(print());
        EXPECT_THAT(printed, HasSubstr(GetParam().data == "GI_MRP" ? "Necesidades" : "Solución al problema"));
        if (withALongTitle) {
            EXPECT_THAT(printed, HasSubstr(squeezed(longTitle())));
        }
        if (problem == std::string("largest")) {
            expectReadableWithinThePage(scratch("printed.pdf"));
            expectAReaderNamesEverything(window());
        }
    }
}

TEST_P(EveryReportWindow, AReaderIsToldOfOneFocusAtATime) {
    open(GetParam().data);
    take("largest");
    for (const std::string& step : GetParam().steps) ASSERT_EQ(take(step), "") << step;
    ASSERT_EQ(windowName(), GetParam().report);
    expectOneFocusAlongTheTabOrder(*this);
}

INSTANTIATE_TEST_SUITE_P(, EveryReportWindow, testing::ValuesIn(kTour),
                         [](const auto& visit) { return unaccented(visit.param.report); });

}  // namespace
}  // namespace tremio
