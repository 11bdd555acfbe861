#include <gmock/gmock.h>

#include "layout/model/LineBalancing.h"
#include "layout/model/LoadDistance.h"
#include "support/Lines.h"

namespace tremio::layout {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

std::string rule(int length) {
    return '\t' + std::string(length, '_') + "  ";
}

TEST(LoadDistance, AddsTheDistancesBetweenNeighbouringPositions) {
    const std::vector<DistanceRow> rows = {{1, 2, 99}, {2, 1, 10}, {2, 17, 5}, {1, 17, 70}, {2, 2, 1}, {0, 1, 3}};
    const std::pair<std::vector<std::string>, double> cases[] = {
        {{"1", "2", "17", "2", "1"}, 30},  // Both ways, and the later row holds.
        {{"1", "2", "2", "9"}, 11},        // A department's distance to itself, and a pair with no row.
        {{"1", "", "17", "2"}, 5},         // An empty position cuts the sequence,
        {{"1", "0", "1", "2x", "17"}, 0},  // and so do 0 and what is no number.
        {{"0.4", "1", "2.5"}, 13},         // Fractions are rounded, after the test for 0.
    };
    for (const auto& [sequence, perUnit] : cases) {
        const LoadDistanceSolution solution = solve({{{sequence, "4"}, {{"1", "2"}, "0"}, {{"17", "1"}, "2"}}, rows});
        EXPECT_THAT(solution.perUnit, ElementsAre(perUnit, 10, 70));
        EXPECT_THAT(solution.perProduction, ElementsAre(4 * perUnit, 0, 140));
        EXPECT_EQ(solution.total, 4 * perUnit + 140);
    }
}

TEST(LoadDistance, ReportsLineForLineWithLongValuesInTheirColumns) {
    const LoadDistanceProblem problem{{{{"01", "2", "x", "0"}, "3.0"}, {{"10", "11", "12", "13", "14"}, "1"}},
                                      {{1, 2, .5}, {10, 11, 999999999.125}}};
    const std::string body = fileOf({
        "\t  ",
        "\t\t\tSECUENCIA\t\tPRODUCCIÓN",
        "\t  ",
        "\tProducto1\t\t01-2-0\t\t3.0",
        "\tProducto2\t\t10-11-12-13-14\t1",
        rule(74),
        "\t  ",
        "\t\t\tDISTANCIA POR UNIDAD\tDISTANCIA POR PRODUCCIÓN",
        "\t  ",
        "\tProducto 1 \t\t .5\t\t 1.5",
        "\tProducto 2 \t\t 999999999.125\t 999999999.125",
        "\t  ",
        "\tDistancia Total: 1000000000.625 ",
    });
    const std::string title = "\t \n\t \n\t \n\t \n\tSolución al problema:  Nave\n";
    EXPECT_EQ(loadDistanceReport("Nave", problem, Medium::Screen).text() + '\n', title + rule(74) + '\n' + body);
    EXPECT_THAT(loadDistanceReport("Nave", problem, Medium::Paper).text() + '\n',
                EndsWith("\t\tANÁLISIS CARGA-DISTANCIA\n" + title + rule(65) + '\n' + body));
}

TEST(LineBalancing, ReportsTheColumnTableLineForLine) {
    const Activities line = {{4}, {3, {1}}, {5, {1}}, {2, {2}}, {6, {3, 4, 3}}, {1}};
    EXPECT_THAT(linesOf(lineBalancingReport("Mesa", "6.0", line, Medium::Screen).text()),
                testing::ElementsAreArray(std::vector<std::string>{
                    "\t ",
                    "\t ",
                    "\t ",
                    "\t ",
                    "\tSolución al problema:  Mesa",
                    rule(81),
                    "\t  ",
                    "\tNúmero de actividades\t6.0",
                    rule(81),
                    "\t  ",
                    "\tCOLUMNA\tELEMENTOS\t        MÁXIMA\t\tDURACIÓN\tDURACIÓN\tDURACIÓN",
                    "\t\t\t        TRANSFERENCIA\tELEMENTO\tCOLUMNA\tACUMULADA",
                    "\t  ",
                    "\tI\t 1\t\t\t 4\t 5\t 5",
                    "\t\t 6 \t\t\t 1",
                    "\tII\t 2\t\t\t 3\t 8\t 13",
                    "\t\t 3 \t          III\t\t 5",
                    "\tIII\t 4\t\t\t 2\t 2\t 15",
                    "\tIV\t 5\t\t\t 6\t 6\t 21",
                }));
}

TEST(LineBalancing, ALongDurationWidensItsWholeColumn) {
    EXPECT_THAT(lineBalancingReport("", "2", {{1. / 3}, {2, {1}}}, Medium::Screen).text(),
                AllOf(HasSubstr("ELEMENTO\t\tCOLUMNA\t\tACUMULADA"),
                      HasSubstr(" .333333333333333\t .333333333333333\t .333333333333333"),
                      HasSubstr(" 2\t\t 2\t\t 2.33333333333333")));
    // Eleven digits end on the very edge of a print zone.
    EXPECT_THAT(lineBalancingReport("", "11", Activities(11, {999999999}), Medium::Screen).text(),
                AllOf(HasSubstr("ELEMENTO\tCOLUMNA\t\tACUMULADA"), HasSubstr(" 10999999989 \t 10999999989\n")));
}

TEST(LineBalancing, SlackPassesBackAlongAChain) {
    // 1 → 2 → 3 → 4 → 5 is the longest path; 7 → 6 → 5 can wait two columns.
    const auto columns = precedenceColumns({{1}, {1, {1}}, {1, {2}}, {1, {3}}, {1, {4, 6}}, {1, {7}}, {1}});
    ASSERT_EQ(columns.size(), 5U);
    EXPECT_EQ(columns[0].elements.at(1).latestColumn, 2);
    EXPECT_EQ(columns[1].elements.at(1).latestColumn, 3);
}

TEST(LineBalancing, FindsAPredecessorOnTheLowestCycle) {
    const std::pair<Activities, std::optional<Precedence>> cases[] = {
        {{{1, {0}}, {1, {.4, 1}}}, std::nullopt},
        {{{1}, {1, {2}}}, Precedence{1, 0}},
        // The first activity only waits for the cycle of the third and the fourth.
        {{{1, {3}}, {1}, {1, {4}}, {1, {3}}}, Precedence{2, 0}},
        {{{1}, {1, {1, 3}}, {1, {2}}}, Precedence{1, 1}},
        {{{1}, {1, {5, 3}}, {1, {4}}, {1, {2}}, {1}}, Precedence{1, 1}},
        {{{1, {.5}}}, Precedence{0, 0}},
        // Both 2.5 and 3.5 name the third activity.
        {{{1}, {1, {2.5}}, {1}, {1, {3.5}}}, std::nullopt},
        {{{1}, {1}, {1, {2.5}}}, Precedence{2, 0}},
    };
    for (const auto& [activities, cycle] : cases) EXPECT_EQ(firstCycle(activities), cycle);
}

}  // namespace
}  // namespace tremio::layout
