#include <gmock/gmock.h>

#include "selection/model/ComparisonReports.h"
#include "support/Lines.h"

namespace tremio::selection {
namespace {

using enum Preference;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(Comparison, TheHigherScoreAsShownWinsUnlessOnlyRoundingTellsThemApart) {
    const std::pair<FactorProblem, Preference> cases[] = {
        {{{.6, .4}, {10, 5}, {5, 10}}, A},
        {{{.6, .4}, {-10, -5}, {-5, -10}}, B},
        {{{.5, .3, .2}, {8, 6, 4}, {5, 9, 7}}, Neither},
        {{{1}, {5.0000001}, {5}}, Neither},                // Both are shown as 5.
        {{{.1, .3, .6}, {3, -1, 0}, {0, 0, 0}}, Neither},  // Single precision leaves a trace of A's terms.
        {{{.25, .25, .5}, {4e9, 8, -2e9}, {1, 1, 1}}, B},  // Single precision loses A's 2 points, as shown.
        {{{1}, {123456780}, {123456820}}, B},              // Both are shown as 1.234568E+08.
        {{{.5, .5}, {1e9, -999999999.999}, {.0001, .0001}}, A},
        {{{.5, .5}, {999999999, .3}, {999999999.3, 0}}, Neither},
    };
    for (const auto& [problem, preference] : cases) {
        EXPECT_EQ(compareScores(problem).preference, preference) << problem.scoresA.front();
    }
}

TEST(Comparison, TheScoresReportKeepsLongNamesInColumn) {
    const std::vector<TypedFactor> factors = {{"Coste", "0.5", "08", "-5"}, {"Servicio técnico", ".5", "7", "4"}};
    const auto body = [&](Preference preference, Medium medium) {
        Report report;
        writeScores(report, factors, {7.5, -.5, preference}, medium);
        return report.text();
    };
    EXPECT_THAT(linesOf(body(A, Medium::Screen)),
                ElementsAre("\tPonderaciones y Puntuaciones:\t\tA\tB", "\t  ", "\tCoste:\t\t\t0.5\t08\t-5",
                            "\tServicio técnico:\t\t.5\t7\t4", '\t' + std::string(74, '_') + "  ", "\t  ",
                            "\tPUNTUACIÓN Proyecto A =  7.5 puntos", "\tPUNTUACIÓN Proyecto B = -.5 puntos", "\t  ",
                            "\tPor el Criterio de Ponderación de Factores resulta preferible ",
                            "\tel proyecto o la tecnología A"));
    EXPECT_THAT(body(B, Medium::Paper), AllOf(HasSubstr("\tB\n\tCoste:"), EndsWith("tecnología B")));
    EXPECT_THAT(body(Neither, Medium::Paper), EndsWith("una u otra indistintamente."));
}

std::string appraisalOf(const InvestmentProblem& problem) {
    Report report;
    writeAppraisal(report, problem, appraise(problem));
    return report.text();
}

TEST(Appraisal, DifferentDurationsAreComparedByTheirYearlyValue) {
    EXPECT_THAT(linesOf(appraisalOf({10, {1000, {700, 700}}, {1000, std::vector(5, 300.0)}})),
                ElementsAre("\tDuración Inversión A:\t\t 2 años", "\tDuración Inversión B:\t\t 5 años",
                            "\tTipo de descuento:\t\t 10 %", "\tInversión Inicial A:\t\t 1000 u.m.",
                            "\tInversión Inicial B:\t\t 1000 u.m.", '\t' + std::string(45, '_') + "  ", "\t  ",
                            "\tVAN proyecto A =  214.876 unidades", HasSubstr("VAN proyecto B =  137.236"),
                            "\tVANC proyecto A =  123.8095 unidades", HasSubstr("VANC proyecto B =  36.202"), "\t  ",
                            "\tSegún el Criterio del VAN es preferible el Proyecto A"));
}

TEST(Appraisal, TheVerdictFollowsTheValuesShown) {
    const InvestmentProblem problem = {
        5, {490765.61, {106000, 187800, 60400, 87900, 121300}}, {481720.2, {121300, 87900, 60400, 106000, 187800}}};
    const std::string text = appraisalOf(problem);
    EXPECT_THAT(text, HasSubstr("\tVAN proyecto A =  59.95837 unidades\n\tVAN proyecto B =  60.01094 unidades\n"));
    EXPECT_THAT(text, EndsWith("es preferible el Proyecto B"));
}

TEST(Appraisal, ChoosesOrTies) {
    const std::string tie = "elegir uno u otro según este criterio.";
    const std::pair<InvestmentProblem, std::string> cases[] = {
        {{10, {100, {0, 130}}, {100, {130, 0}}}, "Proyecto B"},
        {{0, {10, {15, 15}}, {0, {8, 8, 8}}}, "Proyecto A"},  // A is worth less in all, but more each year.
        {{10, {100, {110, 0}}, {100, {0, 121}}}, tie},
        {{10, {100, {10, 110}}, {300, {30, 30, 330}}}, tie},
        {{7, {0, {50, 50}}, {0, {50, 50, 50, 50, 50}}}, tie},
    };
    for (const auto& [problem, ending] : cases) EXPECT_THAT(appraisalOf(problem), EndsWith(ending));
    EXPECT_THAT(appraisalOf(cases[0].first), Not(HasSubstr("VANC")));
}

}  // namespace
}  // namespace tremio::selection
