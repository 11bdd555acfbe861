#include <gmock/gmock.h>

#include <random>

#include "selection/model/TotalCostReport.h"
#include "support/Lines.h"

namespace tremio::selection {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(TotalCost, NamesTheCheapestOptionOfEachRange) {
    struct Case {
        CostOptions options;
        std::vector<VolumeRange> ranges;
        double chartVolume;
    };
    const Case cases[] = {
        {{{100, 5}, {300, 3}}, {{0, 100, 1}, {100, {}, 2}}, 200},
        {{{9, 1}, {0, 5}}, {{0, 2.25, 2}, {2.25, {}, 1}}, 4},
        {{{0, 2}, {1e6, 1}}, {{0, 1e6, 1}, {1e6, {}, 2}}, 2e6},
        {{{100, 3}, {100, 5}}, {{0, 0, 2}, {0, {}, 1}}, 0},
        {{{100, 3}, {300, 5}}, {}, -200},
        {{{100, 10}, {300, 6}, {700, 2}}, {{0, 50, 1}, {50, 100, 2}, {100, {}, 3}}, 150},
        {{{100, 100}, {130, 70}, {190, 40}}, {{0, 1, 1}, {1, 2, 2}, {2, {}, 3}}, 3},
        {{{0, 10}, {50, 5}, {54, 4}}, {{0, 4, 1}, {4, 9, 1}, {9, 10, 3}, {10, {}, 3}}, 15},
        {{{100, 5}, {100, 3}, {0, 7}}, {{0, 25, 3}, {25, 50, 2}, {50, {}, 2}}, 75},
        {{{0, 3}, {10, 2}, {20, 1}}, {{0, 10, 1}, {10, {}, 3}}, 15},
        {{{5, 3}, {5, 1}, {5, 2}}, {{0, {}, 2}}, 0},
        {{{100, 2}, {300, 5}, {500, 1}}, {}, 600},
    };
    for (const Case& worked : cases) {
        SCOPED_TRACE(&worked - cases);
        EXPECT_EQ(compareCosts(worked.options).ranges, worked.ranges);
        EXPECT_EQ(compareCosts(worked.options).chartVolume, worked.chartVolume);
    }
}

TEST(TotalCost, TheRangesLeaveNoGapAndNoOptionUndercutsTheirChoice) {
    std::mt19937 random(1);
    const auto step = [&](unsigned most) { return static_cast<double>(random() % most); };
    for (int round = 0; round < 500; ++round) {
        CostOptions options = {{step(9), 100}};
        for (int i = 0; i < 2; ++i) options.push_back({options[i].fixed + step(9), options[i].variable - 1 - step(9)});
        std::ranges::shuffle(options, random);
        float reached = 0;
        for (const VolumeRange& range : compareCosts(options).ranges) {
            ASSERT_EQ(range.from, reached);
            reached = range.to.value_or(1e6);
            for (const CostOption& other : options) {
                for (const float volume : {range.from, reached}) {
                    ASSERT_LE(options[range.cheapest - 1].costAt(volume), other.costAt(volume) + 1e-4) << round;
                }
            }
        }
        ASSERT_EQ(reached, 1e6);
    }
}

TEST(TotalCost, TheReportsWordEachRange) {
    const auto body = [](const CostOptions& options, Medium medium) {
        const std::vector<std::string> lines = linesOf(costReport("", compareCosts(options), medium).text());
        return std::vector(lines.begin() + (medium == Medium::Screen ? 6 : 13), lines.end());
    };
    const std::string between = "\tPara un volumen de producción comprendido entre";
    const std::string above = "\tPara un volumen de producción mayor a";
    const std::string common = "\tEl valor para el que se igualan los costes de ambas opciones es";
    const std::string advice = "sería recomendable la opción ";
    EXPECT_THAT(body({{100, 5}, {300, 3}}, Medium::Screen),
                ElementsAre(between + " 0 y  100 " + advice + '1', above + "  100 " + advice + '2', common + "  600"));
    EXPECT_THAT(body({{300, 3}, {100, 5}}, Medium::Paper),
                ElementsAre(between + " 0 y  100 " + advice + '2', above + " 100 " + advice + '1', common + " 600"));
    EXPECT_THAT(body({{100, 10}, {300, 6}, {700, 2}}, Medium::Screen),
                ElementsAre(between + " 0 y 50 " + advice + '1', between + " 50 y 100 " + advice + '2',
                            above + " 100 " + advice + '3'));
    EXPECT_THAT(body({{100, 5}, {100, 3}, {0, 7}}, Medium::Paper),
                ElementsAre(between + " 0 y 25\t" + advice + '3', between + " 25 y 50\t" + advice + '2',
                            above + " 50\t\t" + advice + '2'));
    EXPECT_THAT(body({{500, 4}, {500, 2}, {100, 10}}, Medium::Screen),
                ElementsAre(between + " 0 y 50 " + advice + '3', between + " 50 y 66.66666 " + advice + '2',
                            above + " 66.66666 " + advice + '2'));
    EXPECT_THAT(body({{100, 3}, {300, 5}}, Medium::Screen), ElementsAre(EndsWith("producciones negativas")));
}

TEST(TotalCost, TheChartTellsAReaderWhereTheOptionsCostTheSame) {
    const auto remarkOf = [](const CostOptions& options) { return costChart(options, compareCosts(options)).remark; };
    // 100 + 5x = 300 + 3x at x = 100, for 600.
    EXPECT_EQ(remarkOf({{100, 5}, {300, 3}}),
              "Puntos de equilibrio: opciones 1 y 2 con una producción de 100 y unos costes de 600.");
    // 1 and 2 meet at 40000 / 5, 1 and 3 at 100000 / 8, 2 and 3 at 60000 / 3; the chart runs to 30000.
    EXPECT_EQ(remarkOf({{20000, 12}, {60000, 7}, {120000, 4}}),
              "Puntos de equilibrio: opciones 1 y 2 con una producción de 8000 y unos costes de 116000; opciones 1 y 3 "
              "con una producción de 12500 y unos costes de 170000; opciones 2 y 3 con una producción de 20000 y unos "
              "costes de 200000.");
}

}  // namespace
}  // namespace tremio::selection
