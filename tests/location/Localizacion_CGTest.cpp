#include "support/WindowTest.h"

namespace tremio {
namespace {

using testing::EndsWith;

const std::string kCells = "Todas las celdas correspondientes a las ";
const std::string kNoName = kCells + "localizaciones deben contener su nombre escrito";
const std::string kNoTotal = "La suma de las cantidades no puede ser 0";

class Localizacion_CGTest : public WindowTest {
protected:
    Localizacion_CGTest() { open("Localizacion_CG"); }

    void typeTwoLocations() {
        fillArray("localiz", {"Vigo", " "});
        fillArray("Q", {"1", "3"});
        fillArray("X", {"0", "10"});
        fillArray("Y", {"-2", "6"});
    }
};

TEST_F(Localizacion_CGTest, TheExampleSolvesPrintsAndSavesBack) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Localizacion_CG", "Localizacion_CG_Solucion"));
    // 470000 / 2000 and 230000 / 2000.
    EXPECT_THAT(squeezed(print()), EndsWith("Gravedad: 235 Coordenada Y del Centro de Gravedad: 115"));
    click("volver");
    click("volver");
    EXPECT_THAT(visibleWindows(), ElementsAre("Localizacion_P"));
}

TEST_F(Localizacion_CGTest, TheFirstFailingCheckSpeaksAndTheFocusStays) {
    const std::pair<Entries, std::string> cases[] = {
        {{{"NLoc", "11"}, {"localiz(0)", ""}}, "Seleccione el número de localizaciones"},
        {{{"NLoc", "2.5"}}, "Seleccione el número de localizaciones"},
        {{{"NLoc", "3"}}, kNoName},
        {{{"Q(0)", "1,5"}, {"localiz(1)", ""}}, kNoName},
        {{{"X(0)", ""}, {"Q(1)", "12a"}}, kCells + "cantidades deben contener un valor numérico"},
        {{{"X(1)", ""}}, kCells + "coordenadas deben contener un valor numérico"},
        {{{"Q(0)", "-3"}, {"Y(1)", "a"}}, kCells + "coordenadas deben contener un valor numérico"},
        {{{"Q(0)", "0"}, {"Q(1)", "0"}}, kNoTotal},
        {{{"Q(0)", "-3"}}, kNoTotal},
        {{{"Q(0)", "1e308"}, {"Q(1)", "1e308"}}, kResultOutOfRange},
        {{{"Y(0)", "1e39"}}, kResultOutOfRange},
    };
    for (const auto& [entries, message] : cases) {
        click("nuevo");
        typeTwoLocations();
        fill(entries);
        control("Titulo1").setFocus();
        EXPECT_EQ(click("Resolver"), message);
        ASSERT_THAT(visibleWindows(), ElementsAre("Localizacion_CG"));
        EXPECT_EQ(focus(), "Titulo1");
    }
}

TEST_F(Localizacion_CGTest, TheReportFollowsAndChecksEditsBeneathIt) {
    const auto edit = [this](const Entries& entries) {
        switchTo("Localizacion_CG");
        fill(entries);
        switchTo("Localizacion_CG_Solucion");
    };
    typeTwoLocations();
    click("Resolver");
    EXPECT_THAT(report(), HasSubstr("X del Centro de Gravedad:  7.5 \n"));

    edit({{"Q(1)", "-1"}});
    EXPECT_THAT(report(), EndsWith("Problema1\n" + std::string(74, '_') + "  \n  \n" + kNoTotal));
    EXPECT_THAT(squeezed(print()), EndsWith("__ " + kNoTotal));

    edit({{"NLoc", "1"}});
    EXPECT_THAT(report(), EndsWith("Y del Centro de Gravedad: -2 "));
}

TEST_F(Localizacion_CGTest, OnlyRedrawingAndNewChangeTheRows) {
    pick("NLoc", "4");
    EXPECT_FALSE(shown("Y(2)"));
    click("Rediseñar");
    EXPECT_FALSE(shown("localiz(4)"));
    fill({{"Titulo1", "Almacén"}, {"Y(3)", "7"}, {"Q(0)", "5"}});
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), "Q(1)");

    click("nuevo");
    EXPECT_EQ(text("Y(3)") + text("Q(0)") + text("NLoc") + text("Titulo1"), "2Almacén");
    EXPECT_TRUE(shown("X(1)") && !shown("X(2)"));

    type("NLoc", "12");
    EXPECT_EQ(click("Rediseñar"), "");
    EXPECT_FALSE(shown("localiz(0)"));
}

TEST_F(Localizacion_CGTest, TheFileHoldsEveryRowWithItsFlags) {
    typeTwoLocations();
    const std::vector<std::string> lines = linesOf(save());
    ASSERT_EQ(lines.size(), 82);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 10),
                ElementsAre("\"Problema1\"", "0", "\"Vigo\"", "#TRUE#", "\"1\"", "#TRUE#", "\"0\"", "#TRUE#", "\"-2\"",
                            "#TRUE#"));
    EXPECT_EQ(lines[19], "#FALSE#");

    EXPECT_EQ(load(withLine(withLine(fileOf(lines), 2, "-1"), 82, "#TRUE#")), "");
    EXPECT_EQ(text("NLoc"), "");
    EXPECT_TRUE(shown("Y(9)") && !shown("X(9)"));
}

}  // namespace
}  // namespace tremio
