#include "support/WindowTest.h"

namespace tremio {
namespace {

using Row = std::array<std::string, 3>;

const Row kInputs{"CmbUFI0", "CmbPUI0", "CmbUFI1"};
const Row kOutputs{"CmbUFO0", "CmbPUO0", "CmbUFO1"};

class Productividad_GlobalTest : public WindowTest {
protected:
    Productividad_GlobalTest() { open("Productividad_Global"); }

    void typeRow(const Row& lists, const Row& values) {
        for (const int i : {0, 1, 2}) type(lists[i], values[i]);
    }

    std::string edited(const Row& lists) const { return text(lists[0]) + '|' + text(lists[1]) + '|' + text(lists[2]); }

    std::string stored(const Row& lists) const {
        QStringList rows;
        for (int row = 0; row < control<QComboBox>(lists[0]).count(); ++row) {
            QStringList values;
            for (const std::string& list : lists) values << control<QComboBox>(list).itemText(row);
            rows << values.join('|');
        }
        return rows.join(' ').toStdString();
    }

    /// The row box and the count box of each side.
    std::string positions() const {
        return text("TxtFact") + '/' + text("TxtFT") + ' ' + text("TxtProd") + '/' + text("TxtPT");
    }
};

TEST_F(Productividad_GlobalTest, TheExampleSolvesAndPrints) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    // 342000 / 225000 and 368500 / 225600.
    EXPECT_THAT(report(), AllOf(HasSubstr("Año 2023:\t\t 1.52\n"), HasSubstr("Año 2024:\t\t 1.633422\n")));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("PRODUCTIVIDAD GLOBAL"), HasSubstr("Número de Factores: 3")));

    click("volver");
    click("nuevo");
    EXPECT_EQ(stored(kInputs) + stored(kOutputs), "");
    EXPECT_EQ(positions(), "1/0 1/0");
    EXPECT_EQ(text("TxtCaso1"), "1");
}

TEST_F(Productividad_GlobalTest, ResolverNeedsBothSidesAndSomethingToDivideBy) {
    typeRow(kInputs, {"10", "2", "0"});
    click("AÑADIR");
    typeRow(kOutputs, {"100", "1", "120"});
    EXPECT_EQ(click("Resolver"), "");
    ASSERT_EQ(windowName(), "Productividad_Global");

    click("AÑADIR");
    EXPECT_EQ(click("Resolver"),
              "No se puede calcular la productividad: el valor de los inputs de cada año y el de los "
              "outputs del año 0 deben ser mayores que 0");
    load(withLine(example(), 16, "\"1e308\""));
    EXPECT_EQ(click("Resolver"), kResultOutOfRange);
}

TEST_F(Productividad_GlobalTest, RowsAreAddedOverwrittenReplacedAndDeletedWhole) {
    typeRow(kInputs, {"1", "1.50", "3"});
    typeRow(kOutputs, {"0", "5", "999999999"});
    EXPECT_EQ(click("AÑADIR"), "");
    EXPECT_EQ(focus(), "CmbUFO0");
    for (const Row& row : {Row{"4", "5", "6"}, Row{"7", "8", "9"}}) {
        typeRow(kInputs, row);
        click("AÑADIR");
    }
    EXPECT_EQ(positions(), "4/3 2/1");
    EXPECT_EQ(edited(kInputs), "||");

    pick("CmbPUI0", "5");
    EXPECT_EQ(edited(kInputs), "4|5|6");
    EXPECT_EQ(positions(), "2/3 2/1");
    type("CmbUFI1", "60");
    click("AÑADIR");
    pick("CmbUFI1", "9");
    type("CmbUFI0", "70");
    EXPECT_EQ(click("Sustituir"), "");
    EXPECT_EQ(stored(kInputs), "1|1.50|3 4|5|60 70|8|9");
    EXPECT_EQ(click("Sustituir"), "Seleccione el elemento que desee modificar");

    pick("CmbUFI0", "1");
    pick("CmbUFO0", "0");
    EXPECT_EQ(click("eliminar"), "");
    EXPECT_EQ(click("eliminar"), "Seleccione el elemento que desee eliminar");
    EXPECT_EQ(stored(kInputs), "4|5|60 70|8|9");
    EXPECT_EQ(positions(), "3/2 1/0");
}

TEST_F(Productividad_GlobalTest, TypingAStoredValueNeverChoosesItsRow) {
    load(example());
    typeRow(kOutputs, {"7", "140", "2500"});
    press(Qt::Key_Return);
    click("AÑADIR");
    pick("CmbUFO0", "7");
    type("CmbPUO0", "55");
    click("Sustituir");
    EXPECT_EQ(stored(kOutputs), "1500|140|1650 2400|55|2500 7|55|2500");
}

TEST_F(Productividad_GlobalTest, EnteringAnEmptiedSideAddressesANewRow) {
    load(example());
    pick("CmbUFI0", "120");
    typeRow(kInputs, {"", "x", ""});
    EXPECT_EQ(click("Sustituir"),
              "Introduzca los nuevos valores de las unidades físicas del input y del precio unitario del mismo");
    EXPECT_EQ(positions(), "2/3 3/2");
    control("CmbUFI0").setFocus();
    EXPECT_EQ(positions(), "4/3 3/2");
    EXPECT_EQ(edited(kInputs), "|x|");
}

TEST_F(Productividad_GlobalTest, AFaultyValueStopsOnlyItsOwnSide) {
    const std::string missing = " no existe, introduzca un valor comprendido entre 0 y 9999999";
    const std::string wrong = " no es correcto, introduzca un nuevo valor comprendido entre 0 y 999999999";
    const std::string units = " de las unidades físicas del ";
    // clang-format off
    const std::tuple<const char*, Row, Row, std::string, int> cases[] = {
        {"AÑADIR", kInputs, {"-1", "", "1"}, "El Valor" + units + "input correspondiente al año 0" + wrong, 0},
        {"Sustituir", kInputs, {"-1", "", "1"}, "El valor" + units + "input correspondiente al año 0" + wrong, 0},
        {"AÑADIR", kOutputs, {"1e9", "1", "1"}, "El valor" + units + "output correspondiente al año 0" + wrong, 0},
        {"AÑADIR", kOutputs, {"1", "1,5", ""}, "El valor correspondiente al precio unitario del output" + missing, 1},
        {"Sustituir", kInputs, {"1", "1", ""}, "El valor" + units + "input correspondiente al año 1" + missing, 2},
    };
    // clang-format on
    for (const auto& [command, lists, values, message, faulty] : cases) {
        load(withLine(example(), 9, "0"));
        const std::string before = stored(lists);
        typeRow(lists, values);
        EXPECT_EQ(click(command), message);
        EXPECT_EQ(focus(), lists[faulty]);
        EXPECT_EQ(stored(lists), before);
    }
    typeRow(kOutputs, {"1", "2", "3"});
    EXPECT_NE(click("AÑADIR"), "");
    EXPECT_EQ(positions(), "1/3 4/3");
}

TEST_F(Productividad_GlobalTest, AFullSideTakesNoNewRow) {
    std::vector<std::string> lines = linesOf(withLine(save(), 8, "\"255\""));
    lines.resize(15 + 3 * 255, "\"1\"");
    EXPECT_EQ(load(fileOf(lines)), "");
    typeRow(kOutputs, {"1", "2", "3"});
    EXPECT_THAT(click("AÑADIR"), HasSubstr("no puede introducir ningún elemento más"));
    EXPECT_EQ(positions(), "256/255 2/1");

    pick("CmbUFI0", "1");
    EXPECT_EQ(click("AÑADIR"), "");

    lines.resize(15 + 3 * 256, "\"1\"");
    EXPECT_EQ(load(withLine(fileOf(lines), 8, "\"256\"")), kCouldNotOpen);
}

TEST_F(Productividad_GlobalTest, LoadingReplacesTheRowsAndBelievesThemOverTheBoxes) {
    load(example());
    typeRow(kInputs, {"5", "5", "5"});
    // clang-format off
    const std::string file = fileOf({"\"T\"", "\"a\"", "\"b\"", "\"x\"", "\"-4\"", "\"99\"", "\"\"",
                                     "\"1\"", "1", "0", "0", "\"2\"", "1", "-1", "700",
                                     "\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "\"6\"", "\"4\"", "\"8\"", "\"9\""});
    // clang-format on
    EXPECT_EQ(load(file), "");
    EXPECT_EQ(stored(kInputs), "1|2|3");
    EXPECT_EQ(edited(kInputs), "||");
    EXPECT_EQ(edited(kOutputs), "4|8|9");

    const std::string saved = save();
    const std::vector<std::string> lines = linesOf(saved);
    EXPECT_THAT(std::vector(lines.begin() + 3, lines.begin() + 15),
                ElementsAre("\"2\"", "\"2\"", "\"1\"", "\"2\"", "\"1\"", "-1", "-1", "-1", "\"2\"", "1", "1", "1"));
    for (const char* count : {"\"x\"", "\"1.5\"", "\"-1\"", "\"3\""}) {
        EXPECT_EQ(load(withLine(example(), 12, count)), kCouldNotOpen);
        EXPECT_EQ(save(), saved);
    }
}

}  // namespace
}  // namespace tremio
