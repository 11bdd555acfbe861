#include "games/model/MatrixGame.h"

#include <gmock/gmock.h>

#include "games/model/MatrixGameReport.h"

namespace tremio::games {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

std::string reportOf(const MatrixGame& game, Medium medium = Medium::Screen) {
    return matrixGameReport("", game, solveInPureStrategies(game), medium).text();
}

TEST(MatrixGame, FindsTheSecurityLevelsAndTheFirstThreeSaddlePoints) {
    const std::pair<MatrixGame, MatrixGameSolution> cases[] = {
        {{{3, 1}, {4, 2}}, {2, 2, {{1, 1}}}},
        {{{2, -1}, {-5, 1}}, {-1, 1, {}}},
        {{{4, 2, 3}}, {2, 2, {{0, 1}}}},
        {{{1}, {5}, {3}}, {5, 5, {{1, 0}}}},
        {{{2, 2}, {1, 3}}, {2, 2, {{0, 0}}}},
        {{{5, 5}, {5, 5}}, {5, 5, {{0, 0}, {0, 1}, {1, 0}}}},
        {{{123456.78}}, {123456.78, 123456.78, {{0, 0}}}},
        {{{1.00000001, 1}, {1, 1.00000001}}, {1, 1.00000001, {}}},
    };
    for (const auto& [game, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(game));
        const MatrixGameSolution solution = solveInPureStrategies(game);
        EXPECT_EQ(solution.maximin, expected.maximin);
        EXPECT_EQ(solution.minimax, expected.minimax);
        EXPECT_EQ(solution.saddlePoints, expected.saddlePoints);
    }
}

TEST(MatrixGame, SolutionsAreNumberedOnlyWhenThereAreSeveral) {
    EXPECT_THAT(reportOf({{7, -123456.78}}), EndsWith("\tSOLUCIÓN\n\t  \n\tJ1 juega A 1 y J2 juega B 2 \n"
                                                      "\tobteniendo un resultado: ( -123456.78 , 123456.78 )"));
    EXPECT_THAT(reportOf({{0}, {0}}), EndsWith("\tSOLUCIÓN 1\n\t  \n\tJ1 juega A 1 y J2 juega B 1 \n"
                                               "\tobteniendo un resultado: ( 0 , 0 )\n\t  \n"
                                               "\tSOLUCIÓN 2\n\t  \n\tJ1 juega A 2 y J2 juega B 1 \n"
                                               "\tobteniendo un resultado: ( 0 , 0 )"));
}

TEST(MatrixGame, WithoutASaddlePointTheReportAdvisesLinearProgramming) {
    const MatrixGame game = {{2, -1}, {-5, .5}};
    EXPECT_THAT(reportOf(game), HasSubstr("\tMaximin:\t\t-1\n\tMinimax:\t\t0.5\n\t  \n"
                                          "\tNo  existen  equilibrios  en  estrategias puras.\n\tSe debe  comprobar"));
    EXPECT_THAT(reportOf(game, Medium::Paper), HasSubstr("estrategias puras\n\tse debe  comprobar"));
}

}  // namespace
}  // namespace tremio::games
