#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestspontaneevent.h>
#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWindow>

#include "platform/FrozenPanes.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// A word of a printout, and where it stands on its page, in points.
struct PrintedWord {
    std::string text;
    QRectF place;
};

std::vector<PrintedWord> printedWords(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-bbox", path, "-"});
    reader.waitForFinished(-1);
    static const QRegularExpression word(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">([^<]*)<)re");
    std::vector<PrintedWord> words;
    for (const QRegularExpressionMatch& found : word.globalMatch(reader.readAllStandardOutput())) {
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        words.push_back({found.captured(5).toStdString(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

/// The descriptions of all that a reader can reach from `root`, each child reached from its parent, which it gives
/// back, at the index that the parent gives it.
std::vector<QAccessibleInterface*> reachedFrom(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> reached = {root};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        QAccessibleInterface* const parent = reached[next];
        for (int index = 0; index < parent->childCount(); ++index) {
            QAccessibleInterface* const child = parent->child(index);
            EXPECT_NE(child, nullptr);
            if (!child) continue;
            EXPECT_EQ(child->parent(), parent) << child->object()->objectName().toStdString();
            EXPECT_EQ(parent->indexOfChild(child), index) << child->object()->objectName().toStdString();
            reached.push_back(child);
        }
    }
    return reached;
}

/// What a reader finds at a point of the screen, asking down from the window.
QObject* hitAt(QAccessibleInterface* window, QPoint point) {
    QAccessibleInterface* hit = window;
    while (QAccessibleInterface* const deeper = hit->childAt(point.x(), point.y())) hit = deeper;
    return hit->object();
}

class GI_MRPTest : public WindowTest {
protected:
    GI_MRPTest() { open("GI_MRP"); }

    static std::string element(const std::string& array, int index) {
        return array + '(' + std::to_string(index) + ')';
    }

    /// The texts of the shown elements of an array, with a blank after each.
    std::string shownTexts(const std::string& array, int size = 9) const {
        std::string texts;
        for (int i = 0; i < size; ++i) texts += shown(element(array, i)) ? text(element(array, i)) + ' ' : "";
        return texts;
    }

    /// Ten items over nine weeks, each item two units of the one before.
    void typeLargestProblem() {
        fill({{"NArt", "10"}, {"NSem", "9"}});
        click("Rediseñar");
        for (int item = 0; item < 10; ++item) {
            for (const char* array : {"NEle1", "ID", "Stock", "Sc", "TS"}) type(element(array, item), "0");
            fill({{element("NEle", item), "2"}, {element("D1", item), "-"}, {element("TamañoLote", item), "L"}});
            if (item > 0) type(element("D", item), std::string(1, "XABCDEFGH"[item - 1]));
        }
        fillArray("UniPA", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    }

    /// Turns the wheel over the middle of a control, through the window as on a desktop.
    void turnWheel(const std::string& name, QPoint angle) {
        const QWidget& over = control(name);
        const QPoint middle = over.rect().center();
        QWheelEvent turned(over.mapTo(&window(), middle), over.mapToGlobal(middle), {}, angle, Qt::NoButton, {},
                           Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turned);
        QApplication::instance()->notify(window().windowHandle(), &turned);
        QApplication::processEvents();
    }

    QScrollBar& bar(Qt::Orientation orientation) const {
        auto& vertical = control<QScrollBar>("VScroll1");
        if (orientation == Qt::Vertical) return vertical;
        return *dynamic_cast<FrozenPanes&>(*vertical.parentWidget()->parentWidget()).horizontalScrollBar();
    }
};

TEST_F(GI_MRPTest, SolvesItsExampleAboveTheDataWindow) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("GI_MRP", "GI_MRP_Solucion1"));
    EXPECT_EQ(shownTexts("ArtS", 10), "X A B C ");
    EXPECT_EQ(shownTexts("RPX"), "0 15 0 0 0 0 0 0 ");
    EXPECT_EQ(shownTexts("IDX"), "80 75 45 20 0 0 0 0 ");
    EXPECT_EQ(shownTexts("NNX"), "0 0 0 40 40 80 50 70 ");
    EXPECT_EQ(shownTexts("LPA"), "0 0 0 100 100 0 0 0 ");
    EXPECT_EQ(shownTexts("LPB"), "0 0 0 250 250 0 0 0 ");
    EXPECT_EQ(shownTexts("NBC"), "0 0 0 1100 1100 0 0 0 ");
    EXPECT_EQ(shownTexts("LPC"), "0 0 0 1000 0 0 0 0 ");
    EXPECT_FALSE(shown("VScroll1"));
}

TEST_F(GI_MRPTest, TheRecordRepeatsTypedTextsAndChangesOnlyWithResolver) {
    typeLargestProblem();
    click("Resolver");
    EXPECT_EQ(text("LPI(8)"), "4608");
    control<QScrollBar>("VScroll1").setValue(100);

    switchTo("GI_MRP");
    fill({{"NArt", "2"}, {"NSem", "3"}, {"ID(0)", "+.5"}, {"Stock(0)", "0.0"}, {"TS(1)", "1e300"}});
    fill({{"TamañoLote(0)", "2.0"}, {"UniPA(0)", "01"}, {"UniPA(2)", "9"}, {"UnidX(1)", "1 caja"}});
    switchTo("GI_MRP_Solucion1");
    EXPECT_TRUE(shown("LPI(8)"));

    switchTo("GI_MRP");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_EQ(shownTexts("Stock", 10) + shownTexts("StockSeg", 10) + shownTexts("TSS", 10), "+.5 0 0.0 0 0 1e300 ");
    EXPECT_EQ(shownTexts("Semana"), "1 2 3 ");
    EXPECT_EQ(shownTexts("NBX"), "01 2 9 ");
    EXPECT_EQ(shownTexts("RPX"), "0 1 caja 0 ");
    EXPECT_EQ(shownTexts("IDX"), "0.5 2.5 0.5 ");
    EXPECT_EQ(shownTexts("LPX"), "2.0 0 10 ");
    EXPECT_EQ(shownTexts("LPA"), "0 0 0 ");
    EXPECT_EQ(shownTexts("NBB"), "");
    EXPECT_FALSE(shown("VScroll1"));
}

TEST_F(GI_MRPTest, TheRecordOpensOnItsFirstCellWithItsTextSelectedToBeTypedOver) {
    load(example());
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "solved again" : "solved");
        if (again) switchTo("GI_MRP");
        EXPECT_EQ(click("Resolver"), "");
        ASSERT_EQ(windowName(), "GI_MRP_Solucion1");
        auto* const box = qobject_cast<QLineEdit*>(window().focusWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box, control<GridCell>("NBX(0)").madeEditor());
        EXPECT_EQ(box->selectedText(), "20");
        QTest::keyClicks(box, "5");
        EXPECT_EQ(text("NBX(0)"), "5");
    }
}

TEST_F(GI_MRPTest, PrintsTheGridOnAsManySheetsAsItsTypeNeedsAndLeavesTheWindowAlone) {
    typeLargestProblem();
    type("ID(9)", "123456789012345");
    click("Resolver");
    type("NBX(0)", "nota");
    control<QScrollBar>("VScroll1").setValue(400);
    const QImage before = window().grab().toImage();
    const std::string printed = print();
    EXPECT_THAT(printed, Not(HasSubstr("Imprimir")));
    EXPECT_TRUE(window().grab().toImage() == before);

    // At 10 points a sheet holds five items, and as many weeks as fit: each under the headings and beside the items'
    // columns, the first five items on one sheet, the other five on the next.
    std::vector<std::string> sheets;
    for (std::size_t start = 0, end; (end = printed.find('\f', start)) != std::string::npos; start = end + 1) {
        sheets.push_back(squeezed(printed.substr(start, end - start)));
    }
    ASSERT_GE(sheets.size(), 4);
    ASSERT_EQ(sheets.size() % 2, 0);
    EXPECT_THAT(sheets[0], testing::StartsWith("MRP Artículo Stock S.S. T.S. Semanas 1 "));
    const std::string headings = "Artículo Stock S.S. T.S. Semanas ";
    std::string weeks;
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const std::string& text = sheets[sheet];
        const std::size_t first = text.find(headings);
        ASSERT_NE(first, std::string::npos) << sheet;
        const std::size_t after = first + headings.size();
        const std::string shown = text.substr(after, text.find(" Necesidades Brutas") - after);
        if (sheet % 2 == 0) weeks += shown + ' ';
        EXPECT_EQ(sheets.at(sheet ^ 1).substr(sheets.at(sheet ^ 1).find(headings) + headings.size(), shown.size()),
                  shown);
        EXPECT_THAT(text, HasSubstr(sheet % 2 == 0 ? " X " : " F ")) << sheet;
        EXPECT_THAT(text, Not(HasSubstr(sheet % 2 == 0 ? " F " : " X "))) << sheet;
    }
    EXPECT_EQ(weeks, "1 2 3 4 5 6 7 8 9 ");
    EXPECT_THAT(sheets[0], HasSubstr("Necesidades Brutas nota"));
    EXPECT_THAT(sheets[1], HasSubstr("I 123456789012345 0 0 Inventario Disp. 123456789012345"));
}

TEST_F(GI_MRPTest, TheWeeksStayOverTheirColumnsWhileTheGridScrolls) {
    typeLargestProblem();
    type("ID(9)", "123456789012345");
    click("Resolver");
    const auto corner = [this](const char* name) { return control(name).mapTo(&window(), QPoint()); };
    const QPoint before = corner("Semana(8)");
    press(Qt::Key_PageDown);
    turnWheel("Semana(0)", {-120, 0});
    EXPECT_LT(corner("NBX(8)").y(), before.y());
    EXPECT_EQ(corner("Semana(8)").y(), before.y());
    EXPECT_LT(corner("Semana(8)").x(), before.x());
    EXPECT_EQ(corner("Semana(8)").x(), corner("LPI(8)").x());
}

TEST_F(GI_MRPTest, TheItemsAndCaptionsStayBesideTheirRowsWhileTheGridScrollsSideways) {
    typeLargestProblem();
    click("Resolver");
    window().resize(800, 600);
    const auto corner = [this](const std::string& name) { return control(name).mapTo(&window(), QPoint()); };
    const auto inSight = [this](const std::string& name) {
        const QWidget& shown = control(name);
        return shown.visibleRegion().boundingRect() == shown.rect();
    };
    const std::vector<std::string> frozen = {
        "Articulo",       "Label1", "ArtS(1)", "Stock(1)", "StockSeg(1)", "TSS(1)", "NecesidadesBrutas(1)",
        "LanzamientoP(1)"};
    std::vector<QPoint> before;
    for (const std::string& name : frozen) before.push_back(corner(name));
    ASSERT_TRUE(inSight("NBA(0)"));
    ASSERT_FALSE(inSight("NBA(8)"));

    for (int step = 0; step < 10; ++step) turnWheel("Semana(0)", {-120, 0});
    EXPECT_FALSE(inSight("NBA(0)"));
    EXPECT_TRUE(inSight("NBA(8)"));
    for (std::size_t i = 0; i < frozen.size(); ++i) {
        EXPECT_EQ(corner(frozen[i]), before[i]) << frozen[i];
        EXPECT_TRUE(inSight(frozen[i])) << frozen[i];
    }
    EXPECT_EQ(corner("NecesidadesBrutas(1)").y(), corner("NBA(8)").y());
    EXPECT_EQ(corner("LanzamientoP(1)").y(), corner("LPA(8)").y());

    press(Qt::Key_PageDown);
    EXPECT_LT(corner("LanzamientoP(1)").y(), before.back().y());
    EXPECT_EQ(corner("LanzamientoP(1)").y(), corner("LPA(8)").y());
    EXPECT_EQ(corner("ArtS(9)").y(), corner("IDI(8)").y());
    EXPECT_EQ(corner("Articulo"), before.front());

    // The keyboard reaches the columns too, and the rows follow them.
    ASSERT_FALSE(inSight("TSS(9)"));
    control("TSS(9)").setFocus(Qt::TabFocusReason);
    press(Qt::Key_End);
    EXPECT_TRUE(inSight("TSS(9)"));
    EXPECT_EQ(corner("TSS(9)").y(), corner("IDI(8)").y());
}

TEST_F(GI_MRPTest, TheWheelScrollsTheRecordFromEveryPart) {
    typeLargestProblem();
    click("Resolver");
    window().resize(800, 600);
    // The corner, a week's heading, an item's letter, row cell and row caption, and a week cell.
    for (const char* part : {"Articulo", "Semana(3)", "ArtS(1)", "Stock(1)", "InventarioDisp(1)", "IDA(3)"}) {
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            SCOPED_TRACE(std::string(part) + (orientation == Qt::Vertical ? " down" : " sideways"));
            const QPoint notch = orientation == Qt::Vertical ? QPoint(0, 120) : QPoint(120, 0);
            QScrollBar& scrolled = bar(orientation);
            ASSERT_EQ(scrolled.value(), 0);
            turnWheel(part, -notch);
            EXPECT_GT(scrolled.value(), 0);
            turnWheel(part, notch);
            EXPECT_EQ(scrolled.value(), 0);
        }
    }
}

/// What a reader meets: every heading and caption as the text it shows, every cell as an editable text named by its
/// item, heading and week, which no other field of the window shares; and at each one's place, that one.
TEST_F(GI_MRPTest, AReaderFindsEveryHeadingCaptionAndCellByItsName) {
    QAccessible::setActive(true);
    load(example());
    click("Resolver");
    QAccessibleInterface* const shown = QAccessible::queryAccessibleInterface(&window());
    const std::vector<QAccessibleInterface*> reached = reachedFrom(shown);

    std::map<std::string, int> fields;
    for (QAccessibleInterface* described : reached) {
        if (described->role() == QAccessible::EditableText && described->state().focusable) {
            ++fields[described->text(QAccessible::Name).toStdString()];
        }
    }
    for (const auto& [name, count] : fields) EXPECT_EQ(count, 1) << name;
    EXPECT_EQ(fields.count(""), 0);

    struct Expected {
        const char* control;
        QAccessible::Role role;
        const char* name;
        const char* value = "";
    };
    const auto text = QAccessible::EditableText;
    const auto label = QAccessible::StaticText;
    // clang-format off
    const Expected table[] = {
        {"Articulo", label, "Artículo"}, {"Inventario", label, "Stock"}, {"SS", label, "S.S."},
        {"Tiempo", label, "T.S."}, {"Label1", label, "Semanas"}, {"Semana(0)", label, "1"}, {"Semana(7)", label, "8"},
        {"NecesidadesBrutas(0)", label, "Necesidades Brutas"}, {"LanzamientoP(3)", label, "Lanzamiento Pedido"},
        {"ArtS(2)", text, "Artículo, B", "B"},
        {"Stock(0)", text, "X, Stock", "90"}, {"StockSeg(1)", text, "A, S.S.", "0"}, {"TSS(2)", text, "B, T.S.", "2"},
        {"NBX(0)", text, "X, Necesidades Brutas, semana 1", "20"},
        {"NBX(1)", text, "X, Necesidades Brutas, semana 2", "30"},
        {"RPX(1)", text, "X, R. Programadas, semana 2", "15"},
        {"LPA(3)", text, "A, Lanzamiento Pedido, semana 4", "100"},
        {"IDB(2)", text, "B, Inventario Disp., semana 3", "700"},
        {"NNC(4)", text, "C, Necesidades Netas, semana 5", "900"},
        {"LPC(7)", text, "C, Lanzamiento Pedido, semana 8", "0"},
    };
    // clang-format on
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.control);
        QWidget* found = &control(expected.control);
        // A cell that has made its box is read as its box.
        if (auto* const cell = dynamic_cast<GridCell*>(found); cell && cell->madeEditor()) found = cell->madeEditor();
        QAccessibleInterface* const described = QAccessible::queryAccessibleInterface(found);
        EXPECT_THAT(reached, testing::Contains(described));
        EXPECT_EQ(described->role(), expected.role);
        EXPECT_EQ(described->text(QAccessible::Name), QString::fromUtf8(expected.name));
        if (expected.role == text) {
            EXPECT_EQ(described->text(QAccessible::Value), expected.value);
            EXPECT_TRUE(described->state().editable);
            ASSERT_NE(described->textInterface(), nullptr);
            EXPECT_EQ(described->textInterface()->text(0, described->textInterface()->characterCount()),
                      expected.value);
            EXPECT_NE(described->editableTextInterface(), nullptr);
        }
        EXPECT_EQ(hitAt(shown, found->mapToGlobal(found->rect().center())), found);
    }

    // The window opens on its first cell, and only that has the focus.
    std::vector<std::string> focused;
    for (QAccessibleInterface* described : reached) {
        if (described->state().focused) focused.push_back(described->text(QAccessible::Name).toStdString());
    }
    EXPECT_THAT(focused, ElementsAre("X, Necesidades Brutas, semana 1"));
    QAccessible::setActive(false);
}

TEST_F(GI_MRPTest, ALongTypedTextShowsItsBeginningOnTheScreenAndOnPaper) {
    load(example());
    click("Resolver");
    // Two of each column, of different lengths, each too long for its box.
    const std::pair<const char*, const char*> typed[] = {{"NBX(0)", "1234567890123"},
                                                         {"NBA(0)", "12345678901234567890"},
                                                         {"Stock(0)", "98765432109876"},
                                                         {"Stock(1)", "987654321098765432109"}};
    for (const auto& [name, text] : typed) {
        type(name, text);
        press(Qt::Key_Tab);
        auto* const cell = dynamic_cast<GridCell*>(&control(name));
        const TextBox& box = cell ? *cell->madeEditor() : control<TextBox>(name);
        ASSERT_FALSE(box.hasFocus()) << name;
        EXPECT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.width()) << name;
        EXPECT_EQ(box.cursorPosition(), 0) << name;
        EXPECT_GE(box.characterRect(0).left(), box.mapToGlobal(QPoint()).x()) << name;
    }

    print();
    const std::vector<PrintedWord> words = printedWords(scratch("printed.pdf"));
    const auto placeOf = [&](const std::string& text) {
        const auto found = std::ranges::find(words, text, &PrintedWord::text);
        return found == words.end() ? QRectF() : found->place;
    };
    // The end of the text that starts before it on its line, which it must not run into.
    const auto endBefore = [&](const QRectF& place) {
        double end = 0;
        for (const PrintedWord& word : words) {
            const bool onTheLine = std::abs(word.place.center().y() - place.center().y()) < 1;
            if (onTheLine && word.place.left() < place.left()) end = std::max(end, word.place.right());
        }
        return end;
    };
    for (std::size_t pair = 0; pair < std::size(typed); pair += 2) {
        const QRectF shorter = placeOf(typed[pair].second);
        const QRectF longer = placeOf(typed[pair + 1].second);
        ASSERT_FALSE(shorter.isNull() || longer.isNull()) << typed[pair].first;
        EXPECT_NEAR(shorter.left(), longer.left(), 0.1) << typed[pair].first;
        EXPECT_GT(longer.left(), endBefore(longer) + 1) << typed[pair].first;
    }
}

TEST_F(GI_MRPTest, TheFirstFailingCheckSpeaks) {
    const std::string cycle = "Un artículo no puede depender de otro que ya dependa del primero";
    const std::string boxes = "Las casillas correspondientes ";
    const std::string parent =
        boxes + "a las dependencias deberán contener la letra del artículo en cuestión o en su defecto ";
    const std::string numeric = " deben contener un valor numérico";
    const std::string leadTime = "El tiempo de suministro debe ser un número entero mayor o igual que cero";
    // Most cases also hold the fault of the check that follows.
    // clang-format off
    const std::pair<Entries, std::string> cases[] = {
        {{{"NArt", "04"}, {"NSem", "10"}}, "El número de artículos debe estar comprendido entre 2 y 10"},
        {{{"NSem", "10"}, {"D1(1)", "C"}}, "El número de semanas debe estar comprendido entre 2 y 9"},
        {{{"NArt", "2"}, {"D1(2)", "C"}, {"D(1)", ""}}, cycle},
        {{{"D1(3)", "A"}, {"D(1)", ""}}, "Un artículo no puede depender de otro articulo dos veces al mismo tiempo"},
        {{{"D1(3)", ""}, {"D(0)", "1"}}, parent},
        {{{"D(0)", "1"}, {"NEle(1)", ""}}, boxes + "a las dependencias no podrán contener un valor numérico "},
        {{{"NEle1(2)", ""}, {"ID(0)", ""}}, boxes + "al número de elementos de los artículos" + numeric},
        {{{"ID(3)", "1,5"}, {"Stock(0)", ""}}, boxes + "al inventario disponible" + numeric},
        {{{"Stock(3)", "x"}, {"Sc(0)", ""}}, boxes + "al stock de seguridad" + numeric},
        {{{"Sc(3)", ""}, {"TS(0)", ""}}, boxes + "al stock comprometido" + numeric},
        {{{"TS(3)", ""}, {"UniPA(0)", ""}}, boxes + "al tiempo de suministro" + numeric},
        {{{"UniPA(7)", ""}, {"TamañoLote(0)", ""}}, boxes + "al plan maestro de la producción" + numeric},
        {{{"TamañoLote(3)", "l"}, {"TS(0)", "-1"}}, "El tamaño de lote debe ser un valor numérico o la letra L si el pedido es lote a lote"},
        {{{"TS(3)", "-1"}, {"D(3)", "a"}}, leadTime},
        {{{"TS(0)", "1.5"}}, leadTime},
        {{{"D(3)", "a"}}, parent},
        {{{"D(1)", "B"}}, parent},
        {{{"D1(1)", "X"}}, parent},
        {{{"D1(3)", "D"}}, parent},
        {{{"D1(1)", "C"}, {"D(2)", "A"}, {"D(3)", "B"}, {"D1(3)", "-"}}, cycle},
        {{{"UniPA(7)", "1e308"}}, kResultOutOfRange},
    };
    // clang-format on
    for (const auto& [entries, message] : cases) {
        load(example());
        fill(entries);
        EXPECT_EQ(click("Resolver"), message) << entries.front().first;
        ASSERT_THAT(visibleWindows(), ElementsAre("GI_MRP"));
        EXPECT_EQ(focus(), entries.back().first);
    }
}

TEST_F(GI_MRPTest, RedrawingHidesLinesAndKeepsTheirTexts) {
    struct Case {
        const char* items;
        const char* weeks;
        const char* letters;
        const char* weekNumbers;
    };
    type("ID(1)", "7");
    for (const Case& counts :
         {Case{"11", "3", "", ""}, Case{"2", "abc", "X A ", ""}, Case{"4", "3.9", "X A B C ", "1 2 3 "},
          Case{"3", "1e99", "X A B ", "1 2 3 4 5 6 7 8 9 10 "}}) {
        fill({{"NArt", counts.items}, {"NSem", counts.weeks}});
        EXPECT_EQ(click("Rediseñar"), "");
        EXPECT_EQ(shownTexts("Art", 10), counts.letters);
        EXPECT_EQ(shownTexts("SemPA", 10), counts.weekNumbers);
        EXPECT_EQ(shownTexts("SemRPX", 10), counts.weekNumbers);
    }
    EXPECT_EQ(text("ID(1)"), "7");

    click("Mostrar");
    EXPECT_FALSE(shown("FrmArticulo(0)"));
    pick("NoArticulo", "ArticuloD");
    click("Mostrar");
    EXPECT_TRUE(shown("UnidD(9)"));
    load(example());
    EXPECT_EQ(text("NoArticulo"), "ArticuloX");
    EXPECT_TRUE(shown("FrmArticulo(4)"));
}

TEST_F(GI_MRPTest, AComponentWithOnlyASecondParentSurvivesItsFile) {
    load(example());
    type("D(3)", "-");
    pick("D1(3)", "A");
    EXPECT_EQ(click("Resolver"), "");
    const std::string needs = shownTexts("NBC");
    EXPECT_NE(needs, "0 0 0 1100 1100 0 0 0 ");

    switchTo("GI_MRP");
    const std::string saved = save();
    EXPECT_EQ(linesOf(saved).at(3 * 52 + 16), "3");
    click("nuevo");
    EXPECT_EQ(load(saved), "");
    EXPECT_EQ(text("D(3)"), "-");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_EQ(shownTexts("NBC"), needs);
}

TEST_F(GI_MRPTest, TheFileKeepsThePresetsAndNuevoRestoresThem) {
    const std::string first = save();
    const std::vector<std::string> lines = linesOf(first);
    ASSERT_EQ(lines.size(), 524U);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 4), ElementsAre("\"Problema1\"", "0", "0", "-1"));
    EXPECT_THAT(std::vector(lines.begin() + 16, lines.begin() + 24),
                ElementsAre("0", "#TRUE#", "\"1\"", "#TRUE#", "0", "#TRUE#", "\"1\"", "#TRUE#"));

    load(example());
    click("nuevo");
    EXPECT_EQ(save(), withLine(first, 1, linesOf(example()).front()));

    std::string unchosen = first;
    for (const int line : {2, 3, 17, 21}) unchosen = withLine(unchosen, line, "-1");
    load(example());
    EXPECT_EQ(load(unchosen), "");
    EXPECT_EQ(save(), first);

    EXPECT_EQ(load(withLine(example(), 69, "2")), kCouldNotOpen);  // A's first parent is X or none.
    EXPECT_EQ(save(), first);
}

}  // namespace
}  // namespace tremio
