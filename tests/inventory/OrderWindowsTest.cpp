#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr char kClassic[] = "GI_CantidadEconómicaPedido";
constexpr char kGradual[] = "GI_CEPGradual";
constexpr char kShortage[] = "GI_CEPRuptura";
constexpr char kDiscount[] = "GI_CEPDescuento";

std::string invalid(const std::string& subject, const std::string& advice = "") {
    return "Valor " + subject + " no válido. Introduce un nuevo valor" + advice;
}

class OrderWindowsTest : public WindowTest {
protected:
    struct Refusal {
        Entries entries;
        std::string message;
        const char* focus = "Titulo1";
    };

    /// Types each case over the window's example.
    void expectRefusals(const char* window, const std::vector<Refusal>& cases) {
        open(window);
        ASSERT_EQ(load(example()), "");
        for (const Refusal& bad : cases) {
            Entries good = bad.entries;
            for (auto& [name, value] : good) value = text(name);
            fill(bad.entries);
            control("Titulo1").setFocus();
            EXPECT_EQ(click("Resolver"), bad.message);
            ASSERT_EQ(windowName(), window) << bad.message;
            EXPECT_EQ(focus(), bad.focus) << bad.message;
            fill(good);
        }
    }

    std::string shownIntervals() const {
        std::string names;
        for (const std::string name : {"LI", "Intervalo1", "B2", "Intervalo3", "C1", "Intervalo4", "D3"}) {
            names += shown(name) ? name + ' ' : "";
        }
        return names;
    }
};

TEST_F(OrderWindowsTest, EachExampleSolvesPrintsAndSolvesAgain) {
    // clang-format off
    const std::array<const char*, 4> cases[] = {
        {kClassic, "CANTIDAD ECONÓMICA DE PEDIDO Solución", "(Q): 600 unidades", "(Q): 1200 unidades"},
        {kGradual, "DE PEDIDO CON SUMINISTRO GRADUAL", "(Q): 2000 unidades", "(Q): 4000 unidades"},
        {kShortage, "DE PEDIDO CON RUPTURA", "(Q); 150 unidades", "(Q); 300 unidades"},
        {kDiscount, "DE PEDIDO CON DESCUENTOS", "(Q): 1000 unidades Coste unitario: 11.4 u.m.", "(Q): 3000 unidades"},
    };
    // clang-format on
    for (const auto& [name, heading, lot, lotForFourTimesTheDemand] : cases) {
        SCOPED_TRACE(name);
        open(name);
        EXPECT_EQ(load(example()), "");
        EXPECT_EQ(save(), example());
        EXPECT_EQ(click("Resolver"), "");
        ASSERT_THAT(visibleWindows(), ElementsAre(name + std::string("_Solución")));
        EXPECT_THAT(squeezed(report()), HasSubstr(lot));
        EXPECT_THAT(shortRules(squeezed(print())),
                    AllOf(HasSubstr(heading), testing::EndsWith(shortRules(squeezed(report())))));

        click("volver");
        type("D", std::to_string(4 * std::stoi(text("D"))));
        click("Resolver");
        EXPECT_THAT(squeezed(report()), HasSubstr(lotForFourTimesTheDemand));
        click("volver");
        click("Image5");
        EXPECT_EQ(windowName(), "GI_DemandaIndependiente");
    }
}

TEST_F(OrderWindowsTest, FilesHoldTheFieldsInTheirOrderAndNuevoKeepsOnlyTheTitle) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {kClassic, {"Titulo1", "D", "E", "A", "TS", "dias", "P"}},
        {kGradual, {"Titulo1", "D", "E", "A", "TS", "P", "Pdia", "Ddia"}},
        {kShortage, {"Titulo1", "D", "E", "A", "CR", "TS", "dias", "P"}},
        {kDiscount, {"Titulo1", "D", "E", "A", "TS", "dias", "ipor"}},
    };
    for (const auto& [name, fields] : cases) {
        open(name);
        std::string file;
        for (const std::string& field : fields) {
            type(field, field);
            file += '"' + field + "\"\n";
        }
        EXPECT_THAT(save(), testing::StartsWith(file));
        click("nuevo");
        for (const std::string& field : fields) EXPECT_EQ(text(field), field == "Titulo1" ? field : "");
    }
}

TEST_F(OrderWindowsTest, ClassicChecksLeaveTheFocusAlone) {
    const std::string amount = " entre 0 y 999.999.999";
    expectRefusals(kClassic,
                   {
                       {{{"D", "0"}, {"E", ""}}, invalid("de la demanda (D)", amount)},
                       {{{"D", "999999999"}, {"E", "1,5"}, {"A", ""}}, invalid("del coste de emisión (E)")},
                       {{{"A", "1e9"}, {"TS", ""}}, invalid("del coste de almacenamiento (A)", amount)},
                       {{{"TS", "999.5"}, {"dias", ""}}, invalid("del Tiempo de Suministro (Ts)", " entre 0 y 999")},
                       {{{"TS", "999"}, {"dias", "366"}}, invalid("del Período de Gestión", " entre 0 y 365")},
                       {{{"dias", "365"}, {"P", ""}}, invalid("del Coste unitario")},
                       {{{"A", "1e-320"}}, kResultOutOfRange},
                   });
}

TEST_F(OrderWindowsTest, GradualRatesAreBoundedByOtherFields) {
    expectRefusals(kGradual, {
                                 {{{"D", "500"}, {"Pdia", "501"}}, invalid("de p", " entre 0 y el valor de D")},
                                 {{{"D", "500"}, {"Pdia", "500"}, {"Ddia", ""}}, invalid("de d")},
                                 {{{"Pdia", "90"}, {"Ddia", "90"}}, invalid("de d", " entre 0 y el valor de p")},
                                 {{{"Ddia", "1e-320"}}, kResultOutOfRange},
                             });
}

TEST_F(OrderWindowsTest, ShortageChecksFocusTheirField) {
    expectRefusals(kShortage,
                   {
                       {{{"CR", "0"}, {"TS", ""}}, invalid("del Coste de Ruptura", " entre 0 y 999.999.999"), "CR"},
                       {{{"P", "abc"}}, invalid("del Coste unitario"), "P"},
                       {{{"CR", "1e-320"}}, kResultOutOfRange},
                   });
}

TEST_F(OrderWindowsTest, DiscountChecksCompareTheIntervals) {
    const std::string percent = "del porcentaje de almacenamiento (i)";
    const std::string amount = " entre 0 y 999.999.999";
    const std::string fromLower = " entre el límite inferior y 999.999.999";
    const std::string cheaper = " inferior al coste de adquisición del intervalo ";
    const std::string wrong = " incorrecto. Introduce un nuevo valor";
    // clang-format off
    expectRefusals(kDiscount, {
        {{{"A", "100.5"}, {"ipor", "x"}}, invalid("del coste de almacenamiento (A)", " entre 0 y 100"), "A"},
        {{{"ipor", "2,9"}, {"TS", ""}}, invalid(percent), "ipor"},
        {{{"ipor", "%"}}, invalid(percent), "ipor"},
        {{{"ipor", "5%%"}}, invalid(percent), "ipor"},
        {{{"ipor", "-50%"}}, invalid(percent, amount), "ipor"},
        {{{"ipor", ""}, {"A1", "-1"}}, invalid("del límite inferior del intervalo1", amount), "A1"},
        {{{"A1", "600"}}, invalid("del límite superior del intervalo1", fromLower), "A2"},
        {{{"A3", "1e9"}}, invalid("del coste de adquisición", amount), "A3"},
        {{{"B1", "498"}}, invalid("del límite inferior del intervalo2", " entre el límite superior del intervalo 1 y 999.999.999"), "B1"},
        {{{"A2", "0"}, {"B1", "0"}, {"B2", "0"}}, invalid("del límite superior del intervalo2", fromLower), "B2"},
        {{{"B1", "499"}, {"B2", "499"}, {"B3", "99"}, {"C1", ""}}, "Límite inferior del intervalo3" + wrong, "C1"},
        {{{"C2", "1000"}}, invalid("del límite superior del intervalo3", fromLower), "C2"},
        {{{"C3", ""}}, "Coste de adquisición del intervalo3" + wrong, "C3"},
        {{{"C3", "0"}}, invalid("del coste de adquisición", amount), "C3"},
        {{{"B3", "11.4"}}, invalid("del coste de adquisición del intervalo3", cheaper + "2"), "C3"},
        {{{"D2", "x"}}, "Límite superior del intervalo4" + wrong, "D2"},
        {{{"D3", ""}}, "Costes de adquisición" + wrong, "D3"},
        {{{"D3", "-1"}}, invalid("del coste de adquisición", amount), "D3"},
        {{{"D3", "1e9"}}, invalid("del coste de adquisición", cheaper + "3"), "D3"},
        {{{"dias", "1e-320"}}, kResultOutOfRange},
    });
    // clang-format on
}

TEST_F(OrderWindowsTest, OnlyTheCountedIntervalsAreShownCheckedAndUsed) {
    open(kDiscount);
    EXPECT_EQ(shownIntervals(), "LI Intervalo1 B2 ");
    load(example());
    fill({{"ipor", "20%"}, {"D1", "x"}});
    pick("cmbIntervalos", "2");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(squeezed(report()), AllOf(HasSubstr("del coste: 20% Tiempo"), HasSubstr("unitario: 11.7 u.m.")));

    click("volver");
    pick("cmbIntervalos", "4");
    EXPECT_EQ(shownIntervals(), "LI Intervalo1 B2 Intervalo3 C1 Intervalo4 D3 ");
    EXPECT_EQ(text("D1"), "x");
    click("nuevo");
    EXPECT_EQ(shownIntervals(), "LI Intervalo1 B2 ");
    EXPECT_EQ(text("D1"), "");
}

TEST_F(OrderWindowsTest, ALoadedGridFollowsItsCountWhichMustExist) {
    open(kDiscount);
    EXPECT_EQ(load(withLine(withLine(withLine(example(), 8, "#FALSE#"), 24, "#FALSE#"), 39, "1")), "");
    EXPECT_EQ(shownIntervals(), "LI Intervalo1 B2 Intervalo3 C1 ");

    const std::string before = save();
    for (const char* count : {"-1", "3"}) {
        EXPECT_EQ(load(withLine(example(), 39, count)), kCouldNotOpen);
        EXPECT_EQ(save(), before);
    }
}

}  // namespace
}  // namespace tremio
