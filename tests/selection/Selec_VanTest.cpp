#include "support/WindowTest.h"

namespace tremio {
namespace {

using testing::EndsWith;

const std::string kWrongDuration = "La duración de las inversiones debe estar comprendida entre 2 y 9 años";
const std::string kWrongRate = "El tipo de descuento debe ser mayor que -100";

class Selec_VanTest : public WindowTest {
protected:
    Selec_VanTest() { open("Selec_Van"); }

    void typeTwoYears() {
        fill({{"txtDescuento", "0"}, {"InicialA", "100"}, {"AX1(1)", "60"}, {"AX1(2)", "70"}});
        fill({{"InicialB", "200"}, {"AX2(1)", "110"}, {"AX2(2)", "130"}});
    }
};

TEST_F(Selec_VanTest, TheExampleSolvesPrintsAndSavesBack) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Selec_Van", "Selec_Van_Solucion"));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("CRITERIO DEL VAN Solución al problema:"),
                                         HasSubstr("VANC proyecto A = 3199."), EndsWith("Proyecto A")));
}

TEST_F(Selec_VanTest, TheFirstFailingCheckSpeaks) {
    const std::string noFlow =
        "Todas las celdas correspondientes a los flujos de caja deben contener un valor numérico";
    const std::pair<Entries, std::string> cases[] = {
        {{{"NVarB", "1"}, {"txtDescuento", ""}}, kWrongDuration},
        {{{"NVarA", "2.0"}}, kWrongDuration},
        {{{"txtDescuento", "5%"}, {"InicialA", ""}}, "La casilla de tipo de descuento debe contener un valor numérico"},
        {{{"InicialB", ""}, {"AX1(1)", ""}},
         "Las casillas correspondientes al valor inicial de la inversión deben contener un valor numérico"},
        {{{"AX1(2)", "x"}, {"txtDescuento", "-100"}}, noFlow},
        {{{"NVarB", "3"}}, noFlow},
        {{{"txtDescuento", "-100"}}, kWrongRate},
        {{{"InicialA", "1e39"}}, kResultOutOfRange},
    };
    for (const auto& [entries, message] : cases) {
        click("nuevo");
        typeTwoYears();
        fill(entries);
        EXPECT_EQ(click("Resolver"), message);
        ASSERT_THAT(visibleWindows(), ElementsAre("Selec_Van"));
    }
}

TEST_F(Selec_VanTest, TheVerdictFollowsTheFiguresOnScreenAndOnPaper) {
    fill({{"NVarA", "5"}, {"NVarB", "5"}});
    click("Rediseñar");
    fill({{"txtDescuento", "5"}, {"InicialA", "490765.61"}, {"InicialB", "481720.2"}});
    const std::string flowsA[] = {"106000", "187800", "60400", "87900", "121300"};
    const std::string flowsB[] = {"121300", "87900", "60400", "106000", "187800"};
    for (int year = 1; year <= 5; ++year) {
        const std::string at = "(" + std::to_string(year) + ")";
        fill({{"AX1" + at, flowsA[year - 1]}, {"AX2" + at, flowsB[year - 1]}});
    }
    EXPECT_EQ(click("Resolver"), "");
    const auto verdict = AllOf(HasSubstr("VAN proyecto A = 59.95837 unidades VAN proyecto B = 60.01094 unidades"),
                               EndsWith("es preferible el Proyecto B"));
    EXPECT_THAT(squeezed(report()), verdict);
    EXPECT_THAT(squeezed(print()), verdict);
}

TEST_F(Selec_VanTest, TheReportFollowsEditsBeneathIt) {
    typeTwoYears();
    click("Resolver");
    EXPECT_THAT(report(), EndsWith("Proyecto B"));
    const std::pair<Entries, std::string> edits[] = {
        {{{"AX1(1)", "90 euros"}}, "Proyecto A"},
        {{{"NVarB", "3"}, {"txtDescuento", "1e300"}}, std::string("__ ") + kResultOutOfRange},
        {{{"txtDescuento", "-150"}}, "__ " + kWrongRate},
        {{{"NVarA", "10"}}, "__ " + kWrongDuration},
    };
    for (const auto& [entries, ending] : edits) {
        switchTo("Selec_Van");
        fill(entries);
        switchTo("Selec_Van_Solucion");
        EXPECT_THAT(squeezed(report()), EndsWith(ending));
    }
}

TEST_F(Selec_VanTest, TheTableHasARowForEachYearOfTheLongerInvestment) {
    fill({{"NVarA", "4"}, {"NVarB", "7"}});
    click("Rediseñar");
    for (const char* name : {"X(7)", "AX1(4)", "AX2(7)"}) EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"X(8)", "AX1(5)", "AX2(8)"}) EXPECT_FALSE(shown(name)) << name;
    fill({{"AX2(7)", "5"}, {"InicialA", "5"}, {"txtDescuento", "5"}});
    click("nuevo");
    EXPECT_EQ(text("AX2(7)") + text("InicialA") + text("txtDescuento") + text("NVarB"), "2");
    EXPECT_TRUE(shown("AX2(2)") && !shown("X(3)") && !shown("AX1(3)"));
}

TEST_F(Selec_VanTest, TheFileEndsWithTheOutlaysButMayLackThemAndTheDurations) {
    typeTwoYears();
    pick("NVarB", "3");
    click("Rediseñar");
    std::vector<std::string> lines = linesOf(save());
    ASSERT_EQ(lines.size(), 51);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 9),
                ElementsAre("\"Problema1\"", "0", "1", "\"0\"", "#TRUE#", "\"60\"", "#TRUE#", "\"110\"", "#TRUE#"));
    EXPECT_EQ(lines[49] + lines[50], "\"100\"\"200\"");

    lines.pop_back();
    EXPECT_EQ(load(fileOf(lines)), kCouldNotOpen);
    EXPECT_EQ(text("InicialB"), "200");
    lines.pop_back();
    lines[1] = lines[2] = "-1";
    EXPECT_EQ(load(fileOf(lines)), "");
    EXPECT_EQ(text("InicialA") + text("InicialB"), "");
    EXPECT_EQ(text("NVarA") + text("NVarB"), "23");
}

}  // namespace
}  // namespace tremio
