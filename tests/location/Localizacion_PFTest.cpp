#include "support/WindowTest.h"

namespace tremio {
namespace {

using testing::EndsWith;

const std::string kNoFactors = "Seleccione el número de factores de localización";
const std::string kNoLocations = "Seleccione el número de localizaciones";

class Localizacion_PFTest : public WindowTest {
protected:
    Localizacion_PFTest() { open("Localizacion_PF"); }

    void typeTwoByTwo() {
        fillArray("flocaliz", {"Suelo", "Clima"});
        fillArray("Q1", {".6", ".4"});
        fillArray("f1", {"5", "10"});
        fillArray("f2", {"-1", "7"});
    }
};

TEST_F(Localizacion_PFTest, TheExampleSolvesPrintsAndSavesBack) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Localizacion_PF_Solucion"));
    EXPECT_THAT(report(), HasSubstr("L 1 :\t 6.95 \nL 2 :\t 7.35 \nL 3 :\t 6.9 \n"));
    EXPECT_THAT(squeezed(print()), EndsWith("Factores: Localización adecuada: 2"));

    click("volver");
    pick("NLoc", "2");
    click("Resolver");
    EXPECT_THAT(report(), AllOf(HasSubstr("L 2 :"), Not(HasSubstr("L 3 :"))));
}

TEST_F(Localizacion_PFTest, TheFirstFailingCheckSpeaks) {
    const std::string cells = "Todas las celdas correspondientes a ";
    const std::string noName = cells + "los factores de localización deben contener su nombre escrito";
    const std::pair<Entries, std::string> cases[] = {
        {{{"NFactL", "1"}, {"NLoc", ""}}, kNoFactors},
        {{{"NLoc", "7"}, {"flocaliz(0)", ""}}, kNoLocations},
        {{{"NFactL", "3"}}, noName},
        {{{"flocaliz(1)", ""}, {"Q1(0)", ""}}, noName},
        {{{"Q1(1)", "0,4"}, {"f1(0)", ""}}, cells + "las ponderaciones deben contener un valor"},
        {{{"Q1(0)", "2"}, {"f2(1)", "a"}},
         cells + "las puntuaciones de cada localización deben contener un valor numérico"},
        {{{"Q1(0)", "1.5"}, {"Q1(1)", "-.5"}}, "Las ponderaciones deben estar comprendidas entre 0 y 1"},
        {{{"Q1(0)", ".5"}, {"f2(1)", "1e39"}}, "La suma de todas las ponderaciones debe ser 1"},
        {{{"f2(1)", "1e39"}}, kResultOutOfRange},
        {{{"Q1(0)", "1"}, {"Q1(1)", "0"}}, ""},
    };
    for (const auto& [entries, message] : cases) {
        ASSERT_EQ(windowName(), "Localizacion_PF");
        click("nuevo");
        typeTwoByTwo();
        fill(entries);
        EXPECT_EQ(click("Resolver"), message);
    }
}

TEST_F(Localizacion_PFTest, TakesTenWeightsOfATenth) {
    pick("NFactL", "10");
    click("Rediseñar");
    fillArray("flocaliz", std::vector<std::string>(10, "Factor"));
    fillArray("Q1", std::vector<std::string>(10, "0.1"));
    for (int factor = 1; factor <= 10; ++factor) fillArray("f" + std::to_string(factor), {std::to_string(factor), "5"});
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(report(), HasSubstr("L 1 :\t 5.5 \nL 2 :\t 5 \n"));
}

TEST_F(Localizacion_PFTest, RedrawingKeepsTextsAndRefusesBadCounts) {
    fill({{"NFactL", "3"}, {"NLoc", "4"}});
    click("Rediseñar");
    type("f2(3)", "8");
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), "flocaliz(2)");

    type("NLoc", "9");
    EXPECT_EQ(click("Rediseñar"), kNoLocations);
    for (const char* name : {"Puntuaciones4", "L(3)", "Q1(2)", "f3(3)"}) EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"Puntuaciones2", "L(4)", "Q1(3)", "f3(4)", "f4(0)"}) EXPECT_FALSE(shown(name)) << name;

    pick("NLoc", "2");
    click("Rediseñar");
    EXPECT_EQ(text("f2(3)"), "8");
    click("nuevo");
    EXPECT_EQ(text("f2(3)"), "");
    EXPECT_TRUE(shown("Puntuaciones2") && shown("f2(1)") && !shown("flocaliz(2)"));
}

TEST_F(Localizacion_PFTest, TheFileHoldsTheScoresLocationByLocation) {
    typeTwoByTwo();
    pick("NLoc", "3");
    click("Rediseñar");
    const std::vector<std::string> lines = linesOf(save());
    ASSERT_EQ(lines.size(), 174);
    const std::pair<int, const char*> expected[] = {
        {2, "0"},       {3, "1"},        {4, "#FALSE#"},   {5, "#TRUE#"},  {13, "\"Clima\""},
        {15, "\".4\""}, {18, "#FALSE#"}, {50, "\"5\""},    {52, "\"-1\""}, {55, "#FALSE#"},
        {71, "\"10\""}, {91, "#TRUE#"},  {112, "#FALSE#"},
    };
    for (const auto& [number, value] : expected) EXPECT_EQ(lines[number - 1], value) << number;
}

}  // namespace
}  // namespace tremio
