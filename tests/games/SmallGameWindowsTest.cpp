#include "support/WindowTest.h"

namespace tremio {
namespace {

using testing::EndsWith;

constexpr char kNotCalculated[] = "Debe calcular primero los equilibrios en estrategias puras y mixtas";
constexpr char kNotNumeric[] = "Todas las celdas deben contener un valor numérico";

class SmallGameWindowsTest : public WindowTest {
protected:
    static constexpr std::array kProfiles = {"E1", "E2", "E3", "E4", "E11", "E21", "E31", "E41"};

    void typeGame(const std::vector<std::vector<std::string>>& payoffs) {
        for (std::size_t profile = 0; profile < payoffs.size(); ++profile)
            fillArray(kProfiles[profile], payoffs[profile]);
    }

    /// The marked profiles. A profile's cells must be yellow exactly when its marker shows.
    std::string marked() const {
        const int players = windowName() == "Juegos_2" ? 2 : 3;
        std::string names;
        for (int profile = 0; profile < 1 << players; ++profile) {
            const bool marker = shown("Shape" + std::to_string(profile + 1));
            for (int player = 0; player < players; ++player) {
                const QWidget& cell = control(elementName(kProfiles[profile], player).toStdString());
                EXPECT_EQ(cell.palette().base().color(), QColor(marker ? Qt::yellow : Qt::white));
            }
            if (marker) names += std::string(kProfiles[profile]) + ' ';
        }
        return names;
    }
};

TEST_F(SmallGameWindowsTest, TwoPlayersSeeTheirEquilibriaAndPrintThem) {
    open("Juegos_2");
    typeGame({{"3", "1"}, {"0", "0"}, {"0", "0"}, {"1", "3.0"}});
    EXPECT_EQ(click("EstPuras"), "");
    EXPECT_EQ(marked(), "E1 E4 ");
    EXPECT_EQ(text("SPuras"), "Equilibrio:\t(3,1)\nEquilibrio:\t(1,3.0)");
    EXPECT_FALSE(shown("EquilibriosMixtas"));

    click("EstMixtas");
    EXPECT_TRUE(shown("SPuras") && shown("SMixtas"));
    EXPECT_EQ(text("SMixtas"),
              "J1 juega:\n\tDecisión1 con p =  .75\n\tDecisión2 con p =  .25\n"
              "J2 juega:\n\tDecisión1 con p =  .25\n\tDecisión2 con p =  .75\n \n\tEquilibrio:\t( .75, .75)");

    type("Titulo1", "Cita");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Juegos_2_Solucion"));
    EXPECT_THAT(squeezed(print()), HasSubstr("JUEGOS CON 2 JUGADORES Solución al problema: Cita"));
    click("volver");
    EXPECT_EQ(marked(), "E1 E4 ");
}

TEST_F(SmallGameWindowsTest, EitherCommandAloneGivesTwoPlayersTheWholeReport) {
    open("Juegos_2");
    for (const char* command : {"EstPuras", "EstMixtas"}) {
        load(example());
        click(command);
        click("Resolver");
        EXPECT_THAT(report(), AllOf(HasSubstr("Equilibrio:\t\t(9,6)\n\tEquilibrio:\t\t(5,8)"),
                                    EndsWith("( 3.909091, 4.666667)")));
        click("volver");
    }
}

TEST_F(SmallGameWindowsTest, TwoPlayersWithoutAMixLoseTheMixedCommand) {
    open("Juegos_2");
    typeGame({{"3", "3"}, {"0", "5"}, {"5", "0"}, {"1", "1"}});
    click("EstMixtas");
    EXPECT_THAT(text("SMixtas"), EndsWith("Los jugadores juegan sus\nestrategias dominadas"));
    click("EstPuras");
    EXPECT_FALSE(enabled("EstMixtas"));
    EXPECT_TRUE(enabled("EquilibriosMixtas"));

    typeGame({4, {"2", "2"}});
    EXPECT_EQ(click("EstPuras"), "No se puede dar esta situación de juego");
    EXPECT_EQ(marked() + text("SPuras"), "");
    EXPECT_FALSE(enabled("EstMixtas") || enabled("EquilibriosMixtas"));
    click("Resolver");
    EXPECT_THAT(linesOf(report()), testing::Contains("\tEquilibrio:\t\t(2,2)").Times(4));
    EXPECT_THAT(report(), Not(HasSubstr("MIXTAS")));
}

TEST_F(SmallGameWindowsTest, ThreePlayersGetTheMixedSectionOnlyOnRequest) {
    open("Juegos_3");
    load(example());
    click("EstPuras");
    EXPECT_EQ(marked(), "E4 E21 E31 ");
    click("Resolver");
    const std::string pure = "PURAS:\n\tEquilibrio:\t\t(3,3,12)\n\tEquilibrio:\t\t(12,3,3)\n\tEquilibrio:\t\t(3,12,3)";
    EXPECT_THAT(report(), AllOf(HasSubstr("\tDecisión1,Decisión2,Decisión2:\t\t(12,3,3)\n"), EndsWith(pure)));

    click("volver");
    load(example());
    click("EstMixtas");
    // −4p² + 2·2p(1−p) + 12(1−p)² = 3 at p = .5.
    EXPECT_EQ(text("SMixtas"),
              "J1, J2 y J3 juegan:\n\tDecisión1 con p =  .5\n\tDecisión2 con p =  .5\n \n\tEquilibrio:\t( 3, 3, 3)");
    click("Resolver");
    EXPECT_THAT(report(), EndsWith(pure + "\n\t  \n\tEQUILIBRIOS EN ESTRATEGIAS MIXTAS:\n\tEquilibrio:\t\t( 3, 3, 3)"));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("JUEGOS CON 3 JUGADORES"), EndsWith("( 3, 3, 3)")));
}

TEST_F(SmallGameWindowsTest, ASinglePureEquilibriumOfThreePlayersDisablesTheMixedCommand) {
    open("Juegos_3");
    load(example());
    fillArray("E1", {"9", "9", "9"});
    fill({{"E2(0)", "9"}, {"E2(2)", "9"}, {"E3(1)", "9"}, {"E11(0)", "9"}, {"E11(1)", "9"}, {"E3(2)", "9"}});
    click("EstPuras");
    EXPECT_EQ(marked(), "E1 ");
    EXPECT_FALSE(enabled("EstMixtas"));
    type("E1(0)", "0");
    EXPECT_TRUE(enabled("EstMixtas"));
}

TEST_F(SmallGameWindowsTest, ResultsNeverOutliveTheirPayoffs) {
    const std::function<void()> changes[] = {
        [this] { type("E4(1)", "7"); },
        [this] { click("nuevo"); },
        [this] { load(example()); },
    };
    for (const char* name : {"Juegos_2", "Juegos_3"}) {
        open(name);
        EXPECT_EQ(click("Resolver"), kNotCalculated);
        for (const auto& change : changes) {
            load(example());
            click("EstPuras");
            click("EstMixtas");
            EXPECT_EQ(load("\"Otro\"\n\"1\"\n"), kCouldNotOpen);
            ASSERT_NE(marked(), "");

            change();
            EXPECT_EQ(marked(), "");
            for (const QWidget* area : window().findChildren<QTextEdit*>()) EXPECT_FALSE(area->isVisible());
            ASSERT_EQ(click("Resolver"), kNotCalculated);
        }
    }
}

TEST_F(SmallGameWindowsTest, ACellWithoutAPayoffStopsBothCommandsAndTheReport) {
    for (const auto& [name, cell] : {std::pair{"Juegos_2", "E4(1)"}, {"Juegos_3", "E41(2)"}}) {
        open(name);
        load(example());
        for (const char* text : {"", "1,5", "-1.1e37"}) {
            type(cell, text);
            EXPECT_EQ(click("EstPuras"), kNotNumeric);
            EXPECT_EQ(click("EstMixtas"), kNotNumeric);
            ASSERT_EQ(click("Resolver"), kNotCalculated);
        }
        type(cell, "1e37");
        EXPECT_EQ(click("EstPuras"), "");
    }
}

TEST_F(SmallGameWindowsTest, TheFileHoldsTheTitleAndThePayoffsProfileByProfile) {
    for (const auto& [name, cell, line] : {std::tuple{"Juegos_2", "E2(1)", 5}, {"Juegos_3", "E21(0)", 17}}) {
        open(name);
        EXPECT_EQ(load(example()), "");
        type(cell, "2.50 €");
        EXPECT_EQ(save(), withLine(example(), line, "\"2.50 €\""));
        click("nuevo");
        std::vector<std::string> blank(linesOf(example()).size(), "\"\"");
        blank.front() = linesOf(example()).front();
        EXPECT_EQ(save(), fileOf(blank));
    }
}

}  // namespace
}  // namespace tremio
