#include "platform/Accessibility.h"

#include <QtTest/qtestkeyboard.h>
#include <QAccessible>
#include <QLineEdit>
#include <chrono>
#include <future>
#include <thread>

#include "platform/CellTable.h"
#include "platform/Controls.h"
#include "platform/LineChart.h"
#include "platform/ReportArea.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// Until something listens, a box is described plainly; from then on in full, the box made before as well.
TEST(Accessibility, ControlsAreDescribedInFullOnceSomethingListens) {
    QWidget window;
    window.setAccessibleName("Ventana");
    auto* const before = new TextBox(&window, "Before", "12");
    auto* const caption = new Label(&window, "Caption", "Stock");
    window.show();

    QAccessibleInterface* const plain = QAccessible::queryAccessibleInterface(before);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caption)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), "Ventana");

    QAccessible::setActive(true);
    auto* const after = new TextBox(&window, "After", "7");
    for (const auto& [box, text] : {std::pair(before, "12"), std::pair(after, "7")}) {
        QAccessibleInterface* const full = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->role(), QAccessible::EditableText);
        ASSERT_NE(full->textInterface(), nullptr) << box->objectName().toStdString();
        EXPECT_EQ(full->text(QAccessible::Value), text);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), "Stock");
    QAccessible::setActive(false);
}

/// A reader's answer: where the text lies, and the text.
struct Span {
    int start;
    int end;
    std::string text;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& span) {
    return out << '[' << span.start << ", " << span.end << ") \"" << span.text << '"';
}

/// Every kind of text that the program describes to a reader, made in a window to hold a text: the widget whose
/// description a reader asks.
struct TextHolder {
    const char* kind;
    QWidget* (*make)(QWidget& window, const QString& text);
};

const TextHolder kTextHolders[] = {
    {"a text box", [](QWidget& window, const QString& text) -> QWidget* { return new TextBox(&window, "Box", text); }},
    {"a drawn cell",
     [](QWidget& window, const QString& text) -> QWidget* {
         auto* const cell = new GridCell(&window, "Cell", kCellSize);
         cell->setText(text);
         return cell;
     }},
    {"a list",
     [](QWidget& window, const QString& text) -> QWidget* {
         auto* const list = new ComboBox(&window, "List", ComboBox::Typing::Refused, {text});
         list->showEntry(0);
         return list;
     }},
    {"the typed part of a list",
     [](QWidget& window, const QString& text) -> QWidget* {
         auto* const list = new ComboBox(&window, "List", ComboBox::Typing::Allowed);
         list->lineEdit()->setText(text);
         return list->lineEdit();
     }},
    {"a dialog's line", [](QWidget& window, const QString& text) -> QWidget* { return new QLineEdit(text, &window); }},
};

enum class Question { Before, At, After };

/// Asks as a reader does, from outside, and waits no more than a reader would: nothing if no answer comes in time.
std::optional<Span> answerInTime(QAccessibleTextInterface& text, Question question, int offset,
                                 QAccessible::TextBoundaryType boundary) {
    auto answer = std::make_shared<std::promise<Span>>();
    std::future<Span> answered = answer->get_future();
    // A text that loops keeps its thread for good; the test stops asking it.
    std::thread([answer, &text, question, offset, boundary] {
        int start = -9;
        int end = -9;
        const QString found = question == Question::Before ? text.textBeforeOffset(offset, boundary, &start, &end)
                              : question == Question::At   ? text.textAtOffset(offset, boundary, &start, &end)
                                                           : text.textAfterOffset(offset, boundary, &start, &end);
        answer->set_value({start, end, found.toStdString()});
    }).detach();
    if (answered.wait_for(std::chrono::seconds(2)) != std::future_status::ready) return std::nullopt;
    return answered.get();
}

QAccessibleTextInterface& textOf(QWidget* holder) {
    QAccessibleInterface* const description = QAccessible::queryAccessibleInterface(holder);
    if (!description || !description->textInterface()) throw std::logic_error("no text to read");
    return *description->textInterface();
}

/// Words and sentences as a report's text finds them: a word leaves out the blanks after it; an offset among those
/// blanks, or at the end, is in the item before. Nothing before the first item or after the last.
TEST(TextForAReader, AnswersForEachItemAtBeforeAndAfterAnOffsetEndIncluded) {
    using enum QAccessible::TextBoundaryType;
    struct Case {
        const char* text;
        QAccessible::TextBoundaryType boundary;
        int offset;
        Span before, at, after;
    };
    const Case cases[] = {
        {"45", CharBoundary, 0, {0, 0, ""}, {0, 1, "4"}, {1, 2, "5"}},
        {"45", CharBoundary, 2, {1, 2, "5"}, {2, 2, ""}, {2, 2, ""}},
        {"45", WordBoundary, 2, {0, 0, ""}, {0, 2, "45"}, {2, 2, ""}},
        {"45", SentenceBoundary, 2, {0, 0, ""}, {0, 2, "45"}, {2, 2, ""}},
        {"45", LineBoundary, 2, {0, 0, ""}, {0, 2, "45"}, {2, 2, ""}},
        {"45", ParagraphBoundary, 1, {0, 0, ""}, {0, 2, "45"}, {2, 2, ""}},
        {"45", NoBoundary, 2, {0, 0, ""}, {0, 2, "45"}, {2, 2, ""}},
        {"7", CharBoundary, 1, {0, 1, "7"}, {1, 1, ""}, {1, 1, ""}},
        {"7", WordBoundary, 1, {0, 0, ""}, {0, 1, "7"}, {1, 1, ""}},
        {"", CharBoundary, 0, {0, 0, ""}, {0, 0, ""}, {0, 0, ""}},
        {"", WordBoundary, 0, {0, 0, ""}, {0, 0, ""}, {0, 0, ""}},
        {"", LineBoundary, 0, {0, 0, ""}, {0, 0, ""}, {0, 0, ""}},
        {"24000 kg.  Fin", CharBoundary, 9, {8, 9, "."}, {9, 10, " "}, {10, 11, " "}},
        {"24000 kg.  Fin", WordBoundary, 5, {0, 0, ""}, {0, 5, "24000"}, {6, 8, "kg"}},
        {"24000 kg.  Fin", WordBoundary, 10, {6, 8, "kg"}, {8, 9, "."}, {11, 14, "Fin"}},
        {"24000 kg.  Fin", WordBoundary, 14, {8, 9, "."}, {11, 14, "Fin"}, {14, 14, ""}},
        {"24000 kg.  Fin", SentenceBoundary, 3, {0, 0, ""}, {0, 11, "24000 kg.  "}, {11, 14, "Fin"}},
        {"24000 kg.  Fin", SentenceBoundary, 14, {0, 11, "24000 kg.  "}, {11, 14, "Fin"}, {14, 14, ""}},
        {"24000 kg.  Fin", LineBoundary, 14, {0, 0, ""}, {0, 14, "24000 kg.  Fin"}, {14, 14, ""}},
        {"24000 kg.  Fin", NoBoundary, 7, {0, 0, ""}, {0, 14, "24000 kg.  Fin"}, {14, 14, ""}},
        // An accent typed as a mark of its own is part of its character.
        {"Adio\u0301s", CharBoundary, 3, {2, 3, "i"}, {3, 5, "o\u0301"}, {5, 6, "s"}},
        {"Adio\u0301s", CharBoundary, 4, {2, 3, "i"}, {3, 5, "o\u0301"}, {5, 6, "s"}},
        {"Adio\u0301s", CharBoundary, 6, {5, 6, "s"}, {6, 6, ""}, {6, 6, ""}},
        {"Adio\u0301s", WordBoundary, 6, {0, 0, ""}, {0, 6, "Adio\u0301s"}, {6, 6, ""}},
    };
    for (const TextHolder& holder : kTextHolders) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(holder.kind) + " holding \"" + test.text + "\", boundary " +
                         std::to_string(test.boundary) + " at " + std::to_string(test.offset));
            QWidget window;
            QAccessibleTextInterface& text = textOf(holder.make(window, QString::fromUtf8(test.text)));
            for (const auto& [question, expected] :
                 {std::pair(Question::Before, test.before), {Question::At, test.at}, {Question::After, test.after}}) {
                const std::optional<Span> answer = answerInTime(text, question, test.offset, test.boundary);
                ASSERT_TRUE(answer) << "no answer to question " << static_cast<int>(question);
                EXPECT_EQ(*answer, expected) << "question " << static_cast<int>(question);
            }
        }
    }
}

/// Each question, at each offset of each text, is answered in time with a part of the text.
TEST(TextForAReader, AnswersEveryQuestionAtEveryOffsetAtOnce) {
    const QAccessible::TextBoundaryType boundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                                        QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                                        QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
    for (const TextHolder& holder : kTextHolders) {
        for (const char* typed : {"0", "2,5", "Línea de Espera Ilimitada", "Fin.  ", " 12 "}) {
            QWidget window;
            const QString shown = QString::fromUtf8(typed);
            QAccessibleTextInterface& text = textOf(holder.make(window, shown));
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                for (int offset = 0; offset <= shown.size(); ++offset) {
                    for (const Question question : {Question::Before, Question::At, Question::After}) {
                        SCOPED_TRACE(std::string(holder.kind) + " holding \"" + typed + "\", boundary " +
                                     std::to_string(boundary) + " at " + std::to_string(offset) + ", question " +
                                     std::to_string(static_cast<int>(question)));
                        const std::optional<Span> answer = answerInTime(text, question, offset, boundary);
                        ASSERT_TRUE(answer) << "no answer";
                        EXPECT_LE(0, answer->start);
                        EXPECT_LE(answer->start, answer->end);
                        EXPECT_LE(answer->end, shown.size());
                        EXPECT_EQ(answer->text, shown.mid(answer->start, answer->end - answer->start).toStdString());
                    }
                }
            }
        }
    }
}

/// A reader reads a field's value in runs of like attributes: a run cut short cuts the value.
TEST(TextForAReader, IsOneRunOfAttributesAtEveryOffset) {
    for (const TextHolder& holder : kTextHolders) {
        for (const char* typed : {"45", "7", "24000", ""}) {
            QWidget window;
            const QString shown = QString::fromUtf8(typed);
            QAccessibleTextInterface& text = textOf(holder.make(window, shown));
            for (int offset = 0; offset <= shown.size(); ++offset) {
                SCOPED_TRACE(std::string(holder.kind) + " holding \"" + typed + "\" at " + std::to_string(offset));
                int start = -9;
                int end = -9;
                text.attributes(offset, &start, &end);
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, shown.size());
                EXPECT_EQ(text.text(start, end), shown);
            }
        }
    }
}

/// A report opens with blank lines that the caret never rests in: a key that would take it there leaves it at the
/// first text, and a reader hears of it once if it moved, and not at all if it didn't.
TEST(ReportForAReader, IsToldOfEachMoveOfTheCaretOnceAndOfNoneWhereNothingMoves) {
    Report report;
    report.techniqueHeading("TEORÍA DE COLAS");
    report.line("Tasa de llegadas:", jumps(2), "45");
    report.line("Tasa de servicio:", jumps(2), "18");
    QWidget window;
    auto* const area = new ReportArea(&window, "Solucion1");
    area->write(report);
    area->resize(area->sizeHint());
    window.show();
    area->setFocus();
    // A text edit tells a reader of each change of its caret, where the caret then stands.
    std::vector<int> told;
    QObject::connect(area, &QTextEdit::cursorPositionChanged, area,
                     [&] { told.push_back(area->textCursor().position()); });
    const QString text = area->toPlainText();
    const int firstText = static_cast<int>(text.indexOf(QRegularExpression("\\S")));
    const int secondLine = static_cast<int>(text.indexOf("Tasa de llegadas"));
    const int end = static_cast<int>(text.size());
    ASSERT_GT(firstText, text.lastIndexOf('\n', firstText) + 1) << "the first text's line starts with no blank";

    struct Case {
        const char* name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<int> to;  ///< Where the caret lands, if it moves.
    };
    const Case cases[] = {
        {"Up", firstText, Qt::Key_Up, {}, {}},
        {"Home", firstText, Qt::Key_Home, {}, {}},
        {"Page Up", firstText, Qt::Key_PageUp, {}, {}},
        {"Ctrl+Home", firstText, Qt::Key_Home, Qt::ControlModifier, {}},
        {"Shift+Up", firstText, Qt::Key_Up, Qt::ShiftModifier, {}},
        {"Shift+Home", firstText, Qt::Key_Home, Qt::ShiftModifier, {}},
        {"Left", firstText, Qt::Key_Left, {}, {}},
        {"Ctrl+Left", firstText, Qt::Key_Left, Qt::ControlModifier, {}},
        {"Ctrl+Shift+Home", firstText, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, {}},
        {"Ctrl+End", firstText, Qt::Key_End, Qt::ControlModifier, end},
        {"Page Down at the end", end, Qt::Key_PageDown, {}, {}},
        {"Home on the second line", secondLine + 3, Qt::Key_Home, {}, text.lastIndexOf('\n', secondLine) + 1},
        {"Ctrl+Home from the end", end, Qt::Key_Home, Qt::ControlModifier, firstText},
        {"Page Up from the end", end, Qt::Key_PageUp, {}, firstText},
        {"Shift+Ctrl+Home from the end", end, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, firstText},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QTextCursor start(area->document());
        start.setPosition(test.from);
        area->setTextCursor(start);
        told.clear();
        QTest::keyClick(area, test.key, test.modifiers);
        EXPECT_EQ(area->textCursor().position(), test.to.value_or(test.from));
        EXPECT_EQ(told, test.to ? std::vector{*test.to} : std::vector<int>{});
    }
}

std::string spokenName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).toStdString();
}

/// Tables laid out as the windows lay them: the names come from the captions as they stand when a reader asks.
class FieldNames : public testing::Test {
protected:
    TextBox* box(const QString& name, const QString& text = {}) { return new TextBox(&window, name, text); }
    Label* caption(const QString& text) { return new Label(&window, {}, text); }
    TextBox* headingBox(const QString& text) { return box({}, text)->asHeading(kNavy); }

    QWidget window;
};

TEST_F(FieldNames, ATableNamesItsCellsByTheHeadingsOfTheirRowAndColumn) {
    const Labels samples = headingArray(&window, "K", 2, "%1", kNavy, kCellSize, "Muestra %1");
    Label* const mean = caption("Mk");
    Label* const deviation = caption("Sk");
    Label* const range = caption("Rk");  // Takes turns with Sk.
    TextBox* const means[] = {box("M(0)", "2.5"), box("M(1)")};
    TextBox* const spreads[] = {box("S(0)"), box("S(1)")};
    Grid* const table =
        grid({{spring(), mean, deviation}, {samples[0], means[0], spreads[0]}, {samples[1], means[1], spreads[1]}});
    table->place(range, 0, 2);
    range->hide();

    // Where a column's name is typed in a heading box above it, and a year's caption is a field's.
    TextBox* const investment = headingBox("Inversión A");
    TextBox* const years[] = {box("Anio0"), box("Anio1")};
    TextBox* const flows[] = {box("AX1"), box("AX2")};
    Grid* const investments = grid({{spring(), investment}, {caption("Año 0"), flows[0]}});
    Grid* const partial = grid({{spring(), field(caption("Año 0"), years[0]), field(caption("Año 1"), years[1])},
                                {caption("Producción"), flows[1], box("Produccion1")}});

    // A box in the first column names its row, unless a heading spans both: then it holds a value of the row.
    TextBox* const place = box("localiz(0)", "Madrid");
    TextBox* const quantity = box("Q(0)");
    TextBox* const departments[] = {box("D1(0)", "1"), box("D2(0)", "2")};
    auto* const pairs = new Grid;
    pairs->place(caption("Departamentos"), 0, 0, 1, 2);
    pairs->place(departments[0], 1, 0);
    pairs->place(departments[1], 1, 1);
    window.setLayout(column({table, investments, partial,
                             grid({{caption("Localización"), caption("Cantidad")}, {place, quantity}}), pairs}));

    const std::pair<QWidget*, const char*> expected[] = {
        {means[0], "Muestra 1, Mk"},         {spreads[1], "Muestra 2, Sk"},  {flows[0], "Año 0, Inversión A"},
        {flows[1], "Producción, Año 0"},     {quantity, "Madrid, Cantidad"}, {place, "Localización"},
        {departments[1], "Departamentos 2"},
    };
    for (const auto& [field, name] : expected) EXPECT_EQ(spokenName(field), name) << field->objectName().toStdString();

    range->show();
    deviation->hide();
    investment->setText("Torno");
    place->clear();
    samples[0]->setText("7");
    EXPECT_EQ(spokenName(spreads[0]), "Muestra 7, Rk");
    EXPECT_EQ(spokenName(flows[0]), "Año 0, Torno");
    EXPECT_EQ(spokenName(quantity), "Localización, Cantidad") << "an empty row name says what its box is called";
}

TEST_F(FieldNames, FieldsUnderOneCaptionAreNumberedAndAGroupsCaptionLeads) {
    TextBox* const limits[] = {box("C1"), box("C2")};
    TextBox* const scale = box("Escala");
    Label* const indicators = caption("Indicadores de Concordancia");
    window.setLayout(column({field(indicators, row({limits[0], limits[1]})), field(caption("Escala:"), row({scale}))}));
    EXPECT_EQ(spokenName(limits[1]), "Indicadores de Concordancia 2");
    EXPECT_EQ(spokenName(scale), "Escala");

    Label* const option = caption("Opción 2 :");
    nameBy(limits[0], {{option}, {caption("Costes Fijos")}, {.lead = "semana ", .number = 3}});
    EXPECT_EQ(spokenName(limits[0]), "Opción 2, Costes Fijos, semana 3");
    option->setText("Opción B");
    EXPECT_EQ(spokenName(limits[0]), "Opción B, Costes Fijos, semana 3");

    // Cells named by heading boxes: an emptied heading says its own name.
    TextBox* const player = headingBox("J1");
    TextBox* const decision = headingBox("A1");
    nameBy(decision, {{player}, {.lead = "Decisión ", .number = 1}});
    const CellTable payoffs(&window, "P", std::vector{decision}, std::vector{headingBox("B1")});
    EXPECT_EQ(spokenName(payoffs.cell(0, 0)), "A1, B1");
    decision->clear();
    EXPECT_EQ(spokenName(payoffs.cell(0, 0)), "J1, Decisión 1, B1");
}

TEST_F(FieldNames, ACheckBoxAndAChartAreDescribedByTheirCaptions) {
    auto* const check = new CheckBox(&window, "Check1");
    Label* const price = caption("Cálculo del Precio: ");
    price->setBuddy(check);
    auto* const chart = new LineChart(&window, "MSChart1");
    Label* const heading = caption("Gráfico de Medias");
    chart->titleBy(heading);
    chart->draw({.series = {{"Media"}, {"LSC"}}, .remark = "Fuera de control: muestra 7."});

    QAccessibleInterface* const box = QAccessible::queryAccessibleInterface(check);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(spokenName(check), "Cálculo del Precio");
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->state().checked);

    EXPECT_EQ(spokenName(chart), "Gráfico de Medias");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description).toStdString(),
              "Media, LSC. Fuera de control: muestra 7.");
    chart->draw({.title = "CURVA DE EXPERIENCIA"});
    EXPECT_EQ(spokenName(chart), "CURVA DE EXPERIENCIA");
}

}  // namespace
}  // namespace tremio
