#include "quality/model/ControlChart.h"

#include <gmock/gmock.h>

#include <cmath>

#include "quality/model/ChartConstants.h"
#include "quality/model/ControlReport.h"
#include "support/Lines.h"

namespace tremio::quality {
namespace {

using enum ChartKind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(ControlChart, EachChartGivesItsWorkedLimitsAndJudgement) {
    struct Case {
        ControlProblem problem;
        double centre, upper, lower;  // Of the first sample.
        std::vector<int> out;
    };
    const Case cases[] = {
        {{Mean, {10, 13, 10, 7}, {1, 1, 1, 1}, 4}, 10, 11.879699, 8.120301, {1, 3}},
        {{Mean, {10, 11, 9}, {1, 2, 3}, 4.9, Spread::Ranges}, 10, 11.457018, 8.542982, {}},
        {{Mean, {1, 0}, {2, 2}, 2}, .5, 8.022413, 0, {}},
        {{Deviation, {0, 0, 0, 0}, {.5, 2, 2, 3.5}, 10}, 2, 3.432, .568, {0, 3}},
        {{Range, {0, 0, 0, 0}, {.5, 2, 2, 3.5}, 10}, 2, 3.554, .446, {}},
        // The attributes and the defects leave alone a sample below the lower limit.
        {{Proportion, {0, 20, 60}, {100, 100, 200}}, .2, .303923, .096077, {}},
        {{Proportion, {5, 5, 30}, {100, 100, 100}}, .1333333, .2353137, .03135294, {2}},
        {{Defectives, {50, 20, 80}, {}, 500}, 50, 70.124612, 29.875388, {2}},
        {{Defects, {16, 1, 31}, {}, 7}, 16, 28, 4, {2}},
        // The first two have the same rate, but only the larger sample has limits narrow enough.
        {{DefectsPerUnit, {8, 72, 120}, {1, 9, 40}}, 4, 10, 0, {1}},
    };
    for (const Case& worked : cases) {
        SCOPED_TRACE(&worked - cases);
        const ControlSolution solution = solve(worked.problem);
        EXPECT_NEAR(solution.lines.centre, worked.centre, 1e-6 * worked.centre);
        EXPECT_NEAR(solution.lines.upper.front(), worked.upper, 1e-6 * worked.upper);
        EXPECT_NEAR(solution.lines.lower.front(), worked.lower, 1e-6 * worked.upper);
        EXPECT_EQ(solution.outOfControl, worked.out);
    }
}

TEST(ControlChart, ASampleOnALimitIsInControl) {
    const ControlProblem onALimit[] = {
        {Defects, {28, 12, 12, 12}, {}, 41},
        {Proportion, {32, 16, 16, 16}, {100, 100, 100, 100}},
        {Defectives, {32, 16, 16, 16}, {}, 100},
        {DefectsPerUnit, {28, 12, 12, 12}, {41, 41, 41, 41}},
        {Deviation, {0, 0}, {.284, 1.716}, 10},
        {Mean, {11.197, 8.803}, {.636804, .636804}, 4},
        {Mean, {.1, .1, .1}, {0, 0, 0}, 2},
        // Shown on the limit, though a little beyond it in exact arithmetic.
        {Defectives, {40, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 29}, {}, 250},
        {Defects, {7.472136, 1, 1, 1}, {}, 1},
    };
    for (ControlProblem problem : onALimit) {
        SCOPED_TRACE(static_cast<int>(problem.kind));
        EXPECT_THAT(solve(problem).outOfControl, IsEmpty());
        (problem.kind == Deviation ? problem.second.back() : problem.first.front()) += 1e-4;  // Enough to show.
        EXPECT_FALSE(solve(problem).outOfControl.empty());
    }
}

TEST(ControlChart, TheConstantsAgreeWithTheirDefinitions) {
    for (int n = kSmallestTabledSize; n <= kLargestTabledSize; ++n) {
        SCOPED_TRACE(n);
        const ChartConstants& tabled = chartConstants(n);
        const double c2 = std::sqrt(2. / n) * std::tgamma(n / 2.) / std::tgamma((n - 1) / 2.);
        const double margin = 3 * std::sqrt((n - 1.) / n - c2 * c2) / c2;
        double d2 = 0;  // ∫ 1 − Φⁿ − (1 − Φ)ⁿ
        for (int step = -800; step <= 800; ++step) {
            const double below = std::erfc(-step / 100. / std::sqrt(2)) / 2;
            d2 += (1 - std::pow(below, n) - std::pow(1 - below, n)) / 100;
        }
        EXPECT_NEAR(tabled.C2, c2, 1e-3);
        EXPECT_NEAR(tabled.B4, 1 + margin, 1e-3);
        EXPECT_NEAR(tabled.B3, std::max(1 - margin, 0.), 1e-3);
        EXPECT_NEAR(tabled.D2, d2, 1e-3);
        EXPECT_NEAR(tabled.D3, std::max(2 - tabled.D4, 0.), 1e-9);
    }
}

TEST(ControlChart, KnowsWhenSinglePrecisionIsNotEnough) {
    EXPECT_TRUE(staysFinite({Defectives, {5, 5}, {}, 5}));
    EXPECT_FALSE(staysFinite({Proportion, {1, 1}, {1e-39, 10}}));
    EXPECT_FALSE(staysFinite({Proportion, {1, 1}, {1e39, 10}}));
    EXPECT_FALSE(staysFinite({DefectsPerUnit, {0, 1}, {1e-320, 10}}));
}

std::string written(const ControlProblem& problem, Medium medium) {
    return controlReport({"Lote", "03", "7.0"}, problem, solve(problem), medium).text();
}

TEST(ControlReport, ScreenAndPaperLineForLine) {
    const ControlProblem problem{Defects, {16, 1, 31}, {}, 7};
    const auto head = [](int rule) {
        return "\tSolución al problema:  Lote\n\t" + std::string(rule, '_') +
               "  \n\t  \n\tNúmero de muestras:\t03\n\tTamaño de las muestras:\t7.0\n"
               "\tLC:\t\t 16\n\tLSC:\t\t 28\n\tLIC:\t\t 4\n\t  \n";
    };
    const auto blanks = [](int count) { return fileOf(std::vector<std::string>(count, "\t ")); };
    EXPECT_EQ(written(problem, Medium::Screen),
              blanks(5) + head(74) + "\tEl punto 3 está fuera de los límites de control");
    EXPECT_EQ(written(problem, Medium::Paper),
              blanks(5) + "\t\tCONTROL POR Nº DE DEFECTOS. Tamaño muestral constante.\n" + blanks(4) + head(60) +
                  "\tEl proceso no está bajo control estadístico");
}

TEST(ControlReport, ASampleShownOnItsLimitIsNotCalledOut) {
    const std::pair<ControlProblem, std::string> cases[] = {
        {{Defectives, {40, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 29}, {}, 250}, "LSC: 40 "},
        {{Defects, {1, 1, 1, 7.472136}, {}, 1}, "LSC: 7.472136 "},
    };
    for (const auto& [problem, limit] : cases) {
        EXPECT_THAT(squeezed(written(problem, Medium::Screen)),
                    AllOf(HasSubstr(limit), Not(HasSubstr("fuera")), EndsWith("está bajo control")));
    }
}

TEST(ControlReport, EachChartHasItsOwnFigures) {
    const std::pair<ControlProblem, std::string> cases[] = {
        {{Mean, {7, 7}, {0, 0}, 4}, "Media: 7 Smedia: 0 LSC: 7 LIC: 7 La media del proceso"},
        {{Deviation, {7, 7}, {1, 1}, 10}, "Smedia: 1 LSC: 1.716 LIC: .284 El proceso"},
        {{Range, {7, 7}, {1, 1}, 10}, "Recorrido Medio : 1 LSC: 1.777 LIC: .223 El proceso"},
        {{Proportion, {18, 18}, {36, 36}}, "Número de muestras: 03 LC: 50 % LSC: 75 % LIC: 25 % El proceso"},
        {{Defectives, {18, 18}, {}, 36}, "Tamaño de las muestras: 7.0 LC: 18 LSC: 27 LIC: 9 El proceso"},
        {{DefectsPerUnit, {1, 4}, {2, 8}}, "Número de muestras: 03 LC: .5 El proceso"},
    };
    for (const auto& [problem, figures] : cases) {
        EXPECT_THAT(squeezed(written(problem, Medium::Screen)), EndsWith("_ " + figures + " está bajo control"));
    }
    ControlProblem ranges{Range, {7}, {1}, 10};
    EXPECT_THAT(written(ranges, Medium::Paper), HasSubstr("Recorrido medio:"));
    ranges.recalculated = true;
    EXPECT_THAT(written(ranges, Medium::Paper), HasSubstr("Recorrido Medio:"));
}

TEST(ControlReport, TheAxisIsFixedOnlyWhenEveryLowerLimitIsAboveThree) {
    const auto chartOf = [](const ControlProblem& problem) { return controlChart(problem.kind, solve(problem)); };
    const Chart fixed = chartOf({Defects, {36, 12, 60}, {}, 1});
    ASSERT_TRUE(fixed.valueAxis);
    EXPECT_EQ(fixed.valueAxis->minimum, 12 - 3);
    EXPECT_EQ(fixed.valueAxis->maximum, 60 + 3);
    EXPECT_EQ(fixed.valueAxis->divisions, 5);
    EXPECT_FALSE(chartOf({Mean, {3}, {0}, 2}).valueAxis);

    const Chart stepped = chartOf({DefectsPerUnit, {75, 15}, {9, 1}});
    EXPECT_FALSE(stepped.valueAxis);
    EXPECT_THAT(stepped.positions, ElementsAre(1, 2));
    ASSERT_EQ(stepped.series.size(), 4U);
    EXPECT_THAT(stepped.series[0].values, ElementsAre(75.F / 9, 15));
    EXPECT_THAT(stepped.series[1].values, ElementsAre(12, 18));
    EXPECT_THAT(stepped.series[2].values, ElementsAre(6, 0));
    EXPECT_THAT(stepped.series[3].values, ElementsAre(9, 9));
}

TEST(ControlReport, TheChartTellsAReaderTheSamplesOutOfControl) {
    const auto remarkOf = [](const ControlProblem& problem) {
        return controlChart(problem.kind, solve(problem)).remark;
    };
    // X̿ = 10 and 3σ/√n = 3·(1/0.7979)/2 = 1.88: 13 and 7 are out.
    EXPECT_EQ(remarkOf({Mean, {10, 13, 10, 7}, {1, 1, 1, 1}, 4}), "Fuera de control: muestras 2 y 4.");
    // c̄ = 16 and c̄ + 3√c̄ = 28: only 31 is above.
    EXPECT_EQ(remarkOf({Defects, {16, 1, 31}, {}, 7}), "Fuera de control: muestra 3.");
    // c̄ = 120/12 = 10 and 10 + 3√10 = 19.5; the zeros below 10 − 3√10 count only for variables.
    EXPECT_EQ(remarkOf({Defects, {0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 40, 40}, {}, 1}),
              "Fuera de control: muestras 10, 11 y 12.");
    EXPECT_EQ(remarkOf({Mean, {10, 11, 9}, {1, 2, 3}, 4.9, Spread::Ranges}), "Ninguna muestra fuera de control.");
}

}  // namespace
}  // namespace tremio::quality
