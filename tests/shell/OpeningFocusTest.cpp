// Where the focus lands as navigation shows a window and as a message closes, and that it moves there once, so that a
// reader hears of one focus.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestsystem.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QRegularExpression>
#include <QTextEdit>

#include "support/Tour.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// A widget's name, or that of the cell or panel that holds it.
std::string nameOf(const QWidget& widget) {
    const QWidget& named = widget.objectName().isEmpty() && widget.parentWidget() ? *widget.parentWidget() : widget;
    return named.objectName().toStdString();
}

/// The widgets that take the focus in turn, for as long as it lives.
class FocusTrail : public QObject {
public:
    FocusTrail() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*before*/, QWidget* now) {
            if (now) moves.push_back(nameOf(*now));
        });
    }

    std::vector<std::string> moves;
};

/// What the descriptions in a window that report the focus are called, or else their class.
std::vector<std::string> reportingFocus(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.push_back(&window);
    std::vector<std::string> focused;
    for (QWidget* widget : widgets) {
        QAccessibleInterface* const description = QAccessible::queryAccessibleInterface(widget);
        if (!description->state().focused) continue;
        const QString name = description->text(QAccessible::Name);
        focused.push_back(name.isEmpty() ? widget->metaObject()->className() : name.toStdString());
    }
    return focused;
}

struct Opening {
    const char* kind;
    Visit visit;
    std::string opensOn;
};

class OpeningFocusTest : public WindowTest {
protected:
    /// Takes the steps that show the report window, and checks where it opens.
    void expectToOpenOnItsReport(const Opening& opening) {
        const std::vector<std::string>& steps = opening.visit.steps;
        for (const std::string& step : std::vector(steps.begin(), steps.end() - 1)) ASSERT_EQ(take(step), "") << step;
        FocusTrail trail;
        ASSERT_EQ(take(steps.back()), "");
        ASSERT_EQ(windowName(), opening.visit.report);
        EXPECT_EQ(nameOf(*window().focusWidget()), opening.opensOn);
        EXPECT_THAT(trail.moves, ElementsAre(opening.opensOn));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().focused);
        auto* const report = qobject_cast<QTextEdit*>(window().focusWidget());
        if (!report) return;
        const QTextCursor firstText = report->document()->find(QRegularExpression("\\S"));
        EXPECT_EQ(report->textCursor().position(), firstText.selectionStart());
        const QRect caret = report->cursorRect().translated(report->viewport()->pos());
        EXPECT_TRUE(shownPart(*report).contains(caret)) << "the caret is out of sight";
    }

    /// Leaves the report with its caret, and the page, at its end, by a button pressed from the keyboard.
    void leaveBy(const std::string& button) {
        if (auto* const report = qobject_cast<QTextEdit*>(window().focusWidget())) {
            QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
        }
        control(button).setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
    }
};

TEST_F(OpeningFocusTest, AReportWindowOpensOnItsReportEachTimeItIsShown) {
    const Opening openings[] = {
        {"a report", {"TeoriaColas", "TeoriaColas_Solucion"}, "Solucion1"},
        {"a report above its data", {"Selec_Pond", "Selec_Pond_Solucion"}, "Solucion1"},
        {"a chart", {"ControlCal_V", "ControlCal_V_Sol"}, "Solucion1"},
        {"a chart shown by its sibling",
         {"ControlCal_V", "ControlCal_V_Sol2", {"Resolver", "ControlDesviaciones"}},
         "Solucion1"},
        {"a report of pages", {"DecisionIncertidumbre", "DecisionIncertidumbre_solucion"}, "Solucion1"},
        // A record of cells, which opens on the first item's first week.
        {"the record of materials", {"GI_MRP", "GI_MRP_Solucion1"}, "NBX(0)"},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.kind);
        open(opening.visit.data);
        window().resize(640, 400);
        ASSERT_EQ(load(example()), "");
        expectToOpenOnItsReport(opening);
        // Where its back button leads: the data window, or the first chart.
        leaveBy(window().findChild<QWidget*>("volver") ? "volver" : "gohome");
        if (windowName() != opening.visit.data) open(opening.visit.data);
        expectToOpenOnItsReport(opening);
        leaveBy("gohome");
        open(opening.visit.data);
        expectToOpenOnItsReport(opening);
    }
}

TEST_F(OpeningFocusTest, AReportThatItsDataWindowUpdatesKeepsTheFocusWhereItWas) {
    open("Selec_Pond");
    ASSERT_EQ(load(example()), "");
    ASSERT_EQ(click("Resolver"), "");
    ASSERT_EQ(windowName(), "Selec_Pond_Solucion");
    control("Imprimir").setFocus(Qt::TabFocusReason);
    switchTo("Selec_Pond");
    switchTo("Selec_Pond_Solucion");
    EXPECT_EQ(focus(), "Imprimir");
}

TEST_F(OpeningFocusTest, AMessageLeavesTheFocusOnItsFieldAndOnlyItsButtonReportsItMeanwhile) {
    QAccessible::setActive(true);
    struct Press {
        const char* name;
        Qt::Key key;  ///< Or a click.
    };
    const Press presses[] = {{"a click", Qt::Key_unknown}, {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}};
    const std::pair<const char*, const char*> fields[] = {
        {"TeoriaColas", "Lambda"}, {"GI_CEPDescuento", "A3"}, {"Distribucion_Equlibrado", "TiempoOperacion(0)"}};
    for (const auto& [data, field] : fields) {
        open(data);
        ASSERT_EQ(load(example()), "");
        for (const Press& pressed : presses) {
            SCOPED_TRACE(std::string(data) + ", Resolver pressed by " + pressed.name);
            type(field, "x");
            std::vector<std::string> meanwhile;
            std::string read;
            inspectDialog = [&](QDialog& box) {
                // As a student meets it, in front.
                EXPECT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }));
                meanwhile = reportingFocus(box);
                QAccessibleInterface* const text =
                    QAccessible::queryAccessibleInterface(box.findChild<QLabel*>("qt_msgbox_label"));
                read = text->text(QAccessible::Name).toStdString();
                // A window system may hand the window its focus back as soon as the box has gone.
                connect(&box, &QDialog::finished, &window(), [this] {
                    window().activateWindow();
                    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window(); }));
                });
            };
            if (pressed.key != Qt::Key_unknown) control("Resolver").setFocus(Qt::TabFocusReason);
            FocusTrail trail;
            const std::string message = pressed.key == Qt::Key_unknown ? click("Resolver") : press(pressed.key);
            inspectDialog = nullptr;
            ASSERT_FALSE(message.empty());
            EXPECT_EQ(read, message);
            EXPECT_THAT(meanwhile, ElementsAre("Aceptar"));
            EXPECT_THAT(trail.moves, ElementsAre("qt_msgbox_buttonbox", field));
            EXPECT_EQ(focus(), field);
        }
    }
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace tremio
