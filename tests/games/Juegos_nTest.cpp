#include "support/WindowTest.h"

namespace tremio {
namespace {

class Juegos_nTest : public WindowTest {
protected:
    Juegos_nTest() { open("Juegos_n"); }

    /// Cells, headings and the two corner boxes.
    std::ptrdiff_t shownBoxes() const {
        return std::ranges::count_if(control("Text17").parentWidget()->findChildren<QLineEdit*>(), &QWidget::isVisible);
    }
};

TEST_F(Juegos_nTest, SolvesAndPrintsItsExample) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Juegos_n_solucion"));
    EXPECT_THAT(report(), AllOf(HasSubstr("del J1:\t\t4\n"), HasSubstr("del J2:\t\t5\n"), HasSubstr("( 2 , -2 )")));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("JUEGOS CON N JUGADORES"), HasSubstr("A 2 y J2 juega B 3")));

    click("Image5");
    type("A2(2)", "-9999999");
    click("Resolver");
    EXPECT_THAT(report(), AllOf(HasSubstr("Maximin:\t\t-2\n\tMinimax:\t\t1\n"), Not(HasSubstr("SOLUCIÓN"))));
}

TEST_F(Juegos_nTest, ACountThatIsNoEntryHidesTheTableAndIsRefused) {
    for (const auto& [list, count] : {std::pair{"NDecA", "9"}, {"NDecA", "2.0"}, {"NDecB", "02"}, {"NDecB", ""}}) {
        load(example());
        type(list, count);
        EXPECT_EQ(click("Resolver"), "Seleccione el número de decisiones de cada jugador");
        EXPECT_EQ(shownBoxes(), 2 + 4 + 5 + 4 * 5);
        EXPECT_EQ(click("Rediseñar"), "");
        EXPECT_EQ(shownBoxes(), 2);
    }
}

TEST_F(Juegos_nTest, ResolverShowsTheChosenBlockAndChecksItColumnByColumn) {
    fill({{"A1(0)", "1"}, {"A1(1)", "1e7"}, {"A2(0)", "3"}, {"A2(1)", "x"}, {"NDecA", "3"}});
    EXPECT_FALSE(shown("A3(0)"));
    EXPECT_EQ(click("Resolver"), "Debe completar la tabla de resultados");
    EXPECT_EQ(focus(), "A3(0)");

    type("A3(0)", "2");
    EXPECT_EQ(click("Resolver"),
              "Los valores de los resultados no son correctos, deben estar comprendidos entre -9999999 y 9999999");
    EXPECT_EQ(focus(), "A1(1)");
    type("A1(1)", "-1e999");
    EXPECT_EQ(click("Resolver"),
              "Los valores de los resultados no son correctos, deben estar comprendidos entre -9999999 y 9999999");

    pick("NDecB", "1");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(report(), HasSubstr("( 3 , -3 )"));
}

TEST_F(Juegos_nTest, TheFileKeepsHiddenCellsAndNuevoStartsAfresh) {
    const std::string fresh = save();
    EXPECT_EQ(linesOf(fresh).size(), 147);
    EXPECT_EQ(shownBoxes(), 2 + 2 + 2 + 2 * 2);

    // Cell (8, 2) is hidden; its text is the last line of the second column's group.
    const std::string file = withLine(example(), 39, "\"oculto\"");
    load(file);
    EXPECT_EQ(text("A8(1)"), "oculto");
    EXPECT_EQ(text("A3(1)"), "6");
    fill({{"A(0)", "Subir"}, {"Text18", "Rival"}});
    EXPECT_EQ(save(), file);

    click("nuevo");
    EXPECT_EQ(save(), fresh);
    EXPECT_EQ(text("A(0)") + text("Text18"), "A1J2");
}

}  // namespace
}  // namespace tremio
