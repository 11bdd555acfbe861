#include "support/WindowTest.h"

namespace tremio {
namespace {

using testing::EndsWith;

const std::string kWrongSum = "La suma de las ponderaciones debe ser 1";

class Selec_PondTest : public WindowTest {
protected:
    Selec_PondTest() { open("Selec_Pond"); }

    void typeFactors(int count, const std::string& weight) {
        pick("NFact", std::to_string(count));
        click("Rediseñar");
        fillArray("factor", std::vector<std::string>(count, "Coste"));
        fillArray("Ponderaciones", std::vector(count, weight));
        fillArray("PuntuaA", std::vector<std::string>(count, "8"));
        fillArray("PuntuaB", std::vector<std::string>(count, "6"));
    }
};

TEST_F(Selec_PondTest, TheExampleSolvesPrintsAndSavesBack) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Selec_Pond", "Selec_Pond_Solucion"));
    EXPECT_THAT(squeezed(print()),
                AllOf(HasSubstr("CRITERIO DE PONDERACIÓN DE FACTORES Solución al problema:"),
                      HasSubstr("A = 6.75 puntos PUNTUACIÓN Proyecto B = 7.25 puntos"), EndsWith("tecnología B")));
    click("volver");
    click("volver");
    EXPECT_THAT(visibleWindows(), ElementsAre("SelecEquipos"));
}

TEST_F(Selec_PondTest, TheFirstFailingCheckSpeaks) {
    const std::string cells = "Todas las celdas correspondientes a ";
    const std::string noName = cells + "los nombres de los factores deben contener su nombre escrito";
    const std::string noScore = cells + "las puntuaciones deben contener un valor numérico";
    const std::pair<Entries, std::string> cases[] = {
        {{{"NFact", "3"}}, noName},
        {{{"factor(1)", ""}, {"Ponderaciones(0)", ""}}, noName},
        {{{"Ponderaciones(1)", "0,5"}, {"PuntuaA(0)", ""}},
         cells + "las ponderaciones de los factores deben contener un valor numérico"},
        {{{"PuntuaA(1)", ""}}, noScore},
        {{{"PuntuaB(1)", "x"}, {"Ponderaciones(0)", "2"}}, noScore},
        {{{"Ponderaciones(0)", "1.5"}, {"Ponderaciones(1)", "-.5"}},
         "Las ponderaciones deben estar comprendidas entre 0 y 1"},
        {{{"Ponderaciones(0)", ".6"}, {"PuntuaB(0)", "1e39"}}, kWrongSum},
        {{{"NFact", "2 "}, {"factor(0)", ""}}, kWrongSum},
        {{{"PuntuaB(0)", "1e39"}}, kResultOutOfRange},
    };
    for (const auto& [entries, message] : cases) {
        typeFactors(2, ".5");
        fill(entries);
        EXPECT_EQ(click("Resolver"), message);
        ASSERT_THAT(visibleWindows(), ElementsAre("Selec_Pond"));
    }
    typeFactors(10, "0.1");
    EXPECT_EQ(click("Resolver"), "");
}

TEST_F(Selec_PondTest, TheReportFollowsEditsBeneathIt) {
    typeFactors(2, ".5");
    click("Resolver");
    const std::pair<Entries, std::string> edits[] = {
        {{{"PuntuaB(0)", "14 puntos"}, {"Ponderaciones(1)", "1"}}, "tecnología B"},
        {{{"PuntuaB(0)", "1e39"}}, std::string("__ ") + kResultOutOfRange},
        {{{"NFact", "11"}}, "__ " + kWrongSum},
    };
    for (const auto& [entries, ending] : edits) {
        switchTo("Selec_Pond");
        fill(entries);
        switchTo("Selec_Pond_Solucion");
        EXPECT_THAT(squeezed(report()), EndsWith(ending));
        EXPECT_THAT(squeezed(print()), EndsWith(ending));
    }
}

TEST_F(Selec_PondTest, AFileWithNoCountTakesThatOfItsRows) {
    typeFactors(3, ".5");
    type("NFact", "tres");
    const std::string file = save();
    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(lines.size(), 90);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 10),
                ElementsAre("\"Problema1\"", "-1", "\"Coste\"", "#TRUE#", "\".5\"", "#TRUE#", "\"8\"", "#TRUE#",
                            "\"6\"", "#TRUE#"));

    click("Rediseñar");
    EXPECT_FALSE(shown("factor(0)"));
    load(save());
    EXPECT_EQ(text("NFact"), "1");
    load(file);
    EXPECT_EQ(text("NFact"), "3");

    click("nuevo");
    EXPECT_EQ(text("NFact") + text("PuntuaB(2)"), "1");
    EXPECT_TRUE(shown("PuntuaA(0)") && !shown("PuntuaA(1)"));
}

}  // namespace
}  // namespace tremio
