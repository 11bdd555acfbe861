#include "platform/Accessibility.h"

#include <QAccessible>

#include "platform/CellTable.h"
#include "platform/Controls.h"
#include "platform/LineChart.h"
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
