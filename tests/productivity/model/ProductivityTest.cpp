#include <gmock/gmock.h>

#include "productivity/model/ExperienceCurve.h"
#include "productivity/model/GlobalProductivity.h"
#include "productivity/model/PartialProductivity.h"
#include "support/Lines.h"

namespace tremio::productivity {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FloatEq;
using testing::HasSubstr;

std::string rule(int length) {
    return '\t' + std::string(length, '_') + "  ";
}

TEST(PartialProductivity, ReportsBothYearsAndTheChangeInPercent) {
    const PartialProblem problem{"Horno", {{{"2023", "1e2", "500"}, {"2024", "80", "300.0"}}}};
    const PartialProductivity productivity = partialProductivity(problem).value();
    for (const auto& [medium, length] : {std::pair{Medium::Screen, 74}, {Medium::Paper, 67}}) {
        // clang-format off
        EXPECT_THAT(partialReport(problem, productivity, medium).text() + '\n', EndsWith(fileOf({
            "\tSolución al problema:  Horno", rule(length), "\t  ",
            "\tAño: 2023", "\t  ", "\tFactores Productivos:\t\t1e2 unidades", "\tProducción:\t\t\t500 unidades", "\t  ",
            "\tAño: 2024", "\t  ", "\tFactores Productivos:\t\t80 unidades", "\tProducción:\t\t\t300.0 unidades",
            rule(length), "\t  ",
            "\tProductividad 2023:\t\t 5", "\tProductividad 2024:\t\t 3.75", "\t  ",
            "\tTasa de variación de la productividad: \t-25 %"})));
        // clang-format on
    }
}

TEST(GlobalProductivity, ValuesBothYearsAtTheFirstYearsPrices) {
    // The inputs are worth 50 and then 40, the outputs 250 and then 300.
    const GlobalProblem problem{"", {"A", "B"}, {{10, 2, 8}, {6, 5, 4.8}}, {{100, 1, 120}, {50, 3, 60}, {0, 0, 0}}};
    const GlobalProductivity productivity = globalProductivity(problem).value();
    EXPECT_THAT(squeezed(globalReport(problem, productivity, Medium::Screen).text()),
                testing::AllOf(HasSubstr("Año 0: A Año 1: B Número de Factores: 2 Número de Productos: 3"),
                               EndsWith("del Año A: 5 Productividad Global del Año B: 7.5 "
                                        "Índice de Productividad Global: 1.5 Tasa de Productividad Global: .5")));
}

TEST(GlobalProductivity, IndexAndRateComeFromTheShownProductivities) {
    // .6666667 / .3333333 rather than 2.
    const GlobalProductivity productivity = globalProductivity({.inputs = {{3, 1, 3}}, .outputs = {{1, 1, 2}}}).value();
    EXPECT_EQ(productivity.TPG, 1.0000003F);
}

TEST(GlobalProductivity, NeedsItsDivisorsAndValuesInRange) {
    const Good some{1, 1, 1};
    EXPECT_FALSE(hasDivisors({.inputs = {{0, 1, 1}}, .outputs = {some}}));
    EXPECT_FALSE(hasDivisors({.inputs = {{1, 1, 0}}, .outputs = {some}}));
    EXPECT_FALSE(hasDivisors({.inputs = {some}, .outputs = {{0, 1, 1}}}));
    EXPECT_TRUE(hasDivisors({.inputs = {some}, .outputs = {{1, 1, 0}}}));

    EXPECT_FALSE(globalProductivity({.inputs = {{1, 1, 1e39}}, .outputs = {some}}));
    EXPECT_FALSE(globalProductivity({.inputs = {{1, 1, 1e-40}}, .outputs = {some}}));
    EXPECT_FALSE(globalProductivity({.inputs = {some}, .outputs = {{1e-35, 1, 1e9}}}));
}

std::vector<float> totalsOf(const CurveSolution& curve) {
    return {curve.totalTime, curve.meanTime,  curve.totalCost, curve.meanCost,
            curve.price,     curve.unitPrice, curve.profit};
}

TEST(ExperienceCurve, EachDoublingLeavesTheRateOfTheUnitTime) {
    for (const double rate : {0., 35., 80., 100.}) {
        const auto times = experienceCurve({rate, 100}).value().unitTimes;
        EXPECT_EQ(times[0], 100);
        for (int unit = 1; 2 * unit <= kMostUnits; ++unit) {
            EXPECT_FLOAT_EQ(times[2 * unit - 1], times[unit - 1] * rate / 100) << rate << ", unit " << unit;
        }
    }
}

TEST(ExperienceCurve, PricesTheOrderFromItsUnitTimes) {
    // 100 + 80 + 70.21037 + 64 hours at 10 an hour, with a margin of 25 %.
    EXPECT_THAT(totalsOf(experienceCurve({80, 100, 0, 4, 10, 25}).value()),
                ElementsAre(FloatEq(314.21037), FloatEq(78.55259), FloatEq(3142.1037), FloatEq(785.5259),
                            FloatEq(3927.6296), FloatEq(981.9074), testing::FloatNear(785.5259, 1e-3)));
    EXPECT_THAT(totalsOf(experienceCurve({80, 100, 5, 0, 10, 25}).value()), Each(0));
    EXPECT_EQ(experienceCurve({0, 100, 0, 15}).value().totalTime, 100);
}

TEST(ExperienceCurve, TheChartTellsAReaderItsFirstAndLastUnit) {
    // 100 hours, and 100 · 0.8 ^ log2(10) = 47.65099 for the tenth.
    EXPECT_EQ(curveChart(experienceCurve({80, 100}).value()).remark,
              "Tiempo de la unidad 1: 100 horas; de la unidad 10: 47.65099 horas.");
}

}  // namespace
}  // namespace tremio::productivity
