#include <QChartView>
#include <QLineSeries>

#include "support/WindowTest.h"

namespace tremio {
namespace {

class Select_C_TotalesTest : public WindowTest {
protected:
    Select_C_TotalesTest() { open("Select_C_Totales"); }

    /// The fixed and the variable cost of each option in turn.
    void typeCosts(const std::vector<std::string>& costs) {
        click(costs.size() == 4 ? "Option1" : "Option2");
        for (std::size_t i = 0; i < costs.size(); ++i)
            type((i % 2 ? "txtCV" : "txtCF") + std::to_string(i / 2 + 1), costs[i]);
    }

    QList<QPointF> lineOf(int option) const {
        return dynamic_cast<QLineSeries&>(*control<QChartView>("MSChart1").chart()->series().at(option - 1)).points();
    }

    bool printsAPicture() {
        const QString path = scratch("chart.pdf");
        clickAndChoose("Imprimir", path);
        return readFile(path).find("/Subtype /Image") != std::string::npos;
    }
};

TEST_F(Select_C_TotalesTest, TheExampleSolvesPrintsAndSavesBack) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Select_C_Totales_Sol1"));
    EXPECT_THAT(lineOf(3), ElementsAre(QPointF(0, 120000), QPointF(30000, 240000)));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("PROBLEMA DE COSTES TOTALES Solución al problema:"),
                                         HasSubstr("entre 8000 y 20000 sería recomendable la opción 2")));

    click("volver");
    click("nuevo");
    EXPECT_FALSE(shown("FrmOpcion3"));
    EXPECT_EQ(text("txtCV3"), "");
}

TEST_F(Select_C_TotalesTest, TheFirstFailingCheckSpeaks) {
    const std::string noNumber = "Debe introducir un valor numérico";
    const std::string badVariable = "Valores no válidos de costes variables";
    const std::string outOfRange = "Los costes deben estar entre 0 y 999999999";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"1", "2", "", "2"}, noNumber},
        {{"-1", "2", "3", "2.0"}, badVariable},
        {{"1", "2", "1e9", "1"}, outOfRange},
        {{"1", "1e-50", "2", "0"}, badVariable},
        {{"1", "2", "3", "1", "", "2"}, badVariable},
        {{"1", "2", "3", "0", "5", ""}, badVariable},
        {{"-1", "2", "3", "1", "", "4"}, noNumber},
        {{"1", "2", "3", "1", "5", "-4"}, outOfRange},
        {{"1", "2", "3", "1e-50", "5", "0"}, badVariable},
    };
    for (const auto& [costs, message] : cases) {
        typeCosts(costs);
        EXPECT_EQ(click("Resolver"), message);
        ASSERT_EQ(windowName(), "Select_C_Totales");
    }
}

TEST_F(Select_C_TotalesTest, AHiddenThirdOptionIsSavedButNotChecked) {
    typeCosts({"100", "2", "300", "0", "-5", "2"});
    click("Option1");
    EXPECT_THAT(linesOf(save()), ElementsAre("\"Problema1\"", "#TRUE#", "#FALSE#", "\"100\"", "\"2\"", "\"300\"",
                                             "\"0\"", "\"-5\"", "\"2\""));
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_EQ(windowName(), "Select_C_Totales_Sol");
}

TEST_F(Select_C_TotalesTest, ANegativeBreakEvenTakesTheChartOffTheScreenOnly) {
    typeCosts({"100", "3", "300", "5"});
    click("Resolver");
    EXPECT_THAT(report(), HasSubstr("producciones negativas"));
    EXPECT_FALSE(shown("MSChart1"));
    EXPECT_TRUE(printsAPicture());

    click("volver");
    type("txtCV1", "7");
    click("Resolver");
    EXPECT_TRUE(shown("MSChart1"));
    EXPECT_THAT(lineOf(1), ElementsAre(QPointF(0, 100), QPointF(200, 1500)));
}

}  // namespace
}  // namespace tremio
