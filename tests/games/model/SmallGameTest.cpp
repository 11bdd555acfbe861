#include "games/model/SmallGame.h"

#include <gmock/gmock.h>

#include "games/model/SmallGameReport.h"

namespace tremio::games {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const SmallGame kCoordination = {{3, 1}, {0, 0}, {0, 0}, {1, 3}};
const SmallGame kPennies = {{1, -1}, {-1, 1}, {-1, 1}, {1, -1}};
const SmallGame kDilemma = {{3, 3}, {0, 5}, {5, 0}, {1, 1}};

/// Three players alike: each gets these payoffs from a decision when none, one or both of the others take the first.
SmallGame symmetric(std::array<double, 3> first, std::array<double, 3> second = {}) {
    const std::array<std::array<int, 3>, 8> profiles = {
        {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}, {1, 1, 2}, {1, 2, 2}, {2, 1, 2}, {2, 2, 2}}};
    SmallGame game;
    for (const auto& decisions : profiles) {
        const auto firsts = std::ranges::count(decisions, 1);
        std::vector<double>& payoffs = game.emplace_back();
        for (const int own : decisions) payoffs.push_back(own == 1 ? first.at(firsts - 1) : second.at(firsts));
    }
    return game;
}

/// The game with more for one player in one profile.
SmallGame raised(SmallGame game, int profile, int player, double amount) {
    game[profile][player] += amount;
    return game;
}

TEST(SmallGame, PureEquilibriaAreTheProfilesThatNobodyLeaves) {
    const SmallGame flat(8, {1, 1, 1});
    const std::pair<SmallGame, std::vector<int>> cases[] = {
        {kCoordination, {0, 3}},
        {kPennies, {}},
        {kDilemma, {3}},
        {{{1, 1}, {1, 1}, {0, 0}, {0, 0}}, {0, 1}},
        {symmetric({12, 2, -4}, {3, 3, 3}), {3, 5, 6}},
        // Each player in turn is drawn away from the first profile.
        {raised(flat, 2, 0, 1), {1, 2, 3, 4, 5, 6, 7}},
        {raised(flat, 1, 1, 1), {1, 2, 3, 4, 5, 6, 7}},
        {raised(flat, 4, 2, 1), {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& [game, equilibria] : cases) EXPECT_EQ(pureEquilibria(game), equilibria);
}

TEST(SmallGame, TheSumIsConstantUpToRoundingOnly) {
    EXPECT_TRUE(isConstantSum({{.1, .2}, {.3, 0}, {.7, -.4}, {40000.3, -40000}}));
    EXPECT_TRUE(isConstantSum(SmallGame(8, {0, 0, 0})));
    EXPECT_FALSE(isConstantSum({{.4, 0}, {0, 0}, {0, 0}, {0, .2}}));
    EXPECT_FALSE(isConstantSum(raised(SmallGame(8, {1, 1, 1}), 7, 2, .001)));
}

TEST(SmallGame, EachOfTwoPlayersMixesToLeaveTheOtherIndifferent) {
    // J2: 6p + 2(1−p) = 3p + 8(1−p) at p = 2/3. J1: 9p + 2(1−p) = p + 5(1−p) at p = 3/11.
    const MixedEquilibrium found = twoPlayerEquilibrium({{9, 6}, {2, 3}, {1, 2}, {5, 8}}).value();
    EXPECT_FLOAT_EQ(found.mixes[0].first, 2.F / 3);
    EXPECT_FLOAT_EQ(found.mixes[1].second, 8.F / 11);
    EXPECT_THAT(found.payoffs, ElementsAre(testing::FloatEq(43.F / 11), testing::FloatEq(14.F / 3)));

    const SmallGame tied = {{1, 1}, {1, 1}, {0, 0}, {0, 0}};
    const SmallGame onTheEdge = {{.3, 1}, {.1, 0}, {.3, 0}, {.7, 3}};
    for (const SmallGame& game : {kDilemma, tied, onTheEdge}) EXPECT_FALSE(twoPlayerEquilibrium(game));
    EXPECT_TRUE(playersInteract(kDilemma));
    EXPECT_FALSE(playersInteract(tied));
}

TEST(SmallGame, AFairGameIsWorthExactlyNothing) {
    for (const double k : {1.0, -1.0, 3e6}) {
        const SmallGame fair = {{4 * k, -4 * k}, {-2 * k, 2 * k}, {-2 * k, 2 * k}, {k, -k}};
        EXPECT_THAT(twoPlayerEquilibrium(fair).value().payoffs, ElementsAre(0, 0)) << k;
    }
    const SmallGame smallLosses = {{1, -1.0002}, {-1.0001, 1}, {-1.0001, .9998}, {1, -1.0004}};
    EXPECT_THAT(twoPlayerEquilibrium(smallLosses).value().payoffs, ElementsAre(0, testing::FloatNear(-2e-4, 1e-6)));
}

TEST(SmallGame, ThreePlayersShareTheMixThatLeavesAllIndifferent) {
    struct Case {
        const char* name;
        SmallGame game;
        float probability;
        std::vector<float> payoffs;
    };
    // 25p² − 25p + 4 has the roots .2 and .8. In the last game J1's preference, 4 − 5p, rules out the first.
    const SmallGame twoRoots = symmetric({4, -8.5, 4});
    SmallGame secondRoot = twoRoots;
    secondRoot[0][0] = -1;
    secondRoot[1][0] = secondRoot[4][0] = 1.5;
    const Case cases[] = {
        {"linear", symmetric({0, 0, 1}, {1, 0, 0}), .5, {.25, .25, .25}},
        {"linear but for rounding", symmetric({.1, .2, .3}, {.15, .15, .15}), .25, {.15, .15, .15}},
        {"double root", symmetric({.01, -.09, .81}), .1, {0, 0, 0}},
        {"smaller root", twoRoots, .2, {0, 0, 0}},
        {"larger root", symmetric({0, 8.5, 0}, {4, 0, 4}), .8, {2.72, 2.72, 2.72}},
        {"own payoffs", raised(raised(symmetric({0, 0, 1}, {1, 0, 0}), 0, 2, 4), 4, 2, 4), .5, {.25, .25, 1.25}},
        {"second root", secondRoot, .8, {0, 0, 0}},
    };
    for (const Case& worked : cases) {
        SCOPED_TRACE(worked.name);
        const MixedEquilibrium found = threePlayerEquilibrium(worked.game).equilibrium.value();
        EXPECT_FLOAT_EQ(found.mixes[2].first, worked.probability);
        EXPECT_THAT(found.payoffs, testing::Pointwise(testing::FloatEq(), worked.payoffs));
    }
}

TEST(SmallGame, ThreePlayersWithoutACommonMixAreToldWhy) {
    const std::string none = "No existen equilibrios en estrategias mixtas";
    const std::string notShared = none + "\ncon la misma probabilidad para los tres jugadores";
    const SmallGame alike = symmetric({0, 0, 1}, {1, 0, 0});
    const std::pair<SmallGame, std::string> cases[] = {
        {symmetric({1, 1, 1}), none},           {symmetric({1, 0, 1}), none},
        {symmetric({0, 1, 0}), none},           {symmetric({-1e-8, 1, 1}), none},
        {raised(alike, 0, 0, .001), notShared}, {raised(alike, 7, 2, .001), notShared},
    };
    for (const auto& [game, text] : cases) EXPECT_EQ(threePlayerSummary(threePlayerEquilibrium(game)).text(), text);
}

/// Each player's payoffs multiplied.
SmallGame scaled(SmallGame game, std::array<double, 3> factors) {
    for (std::vector<double>& payoffs : game) {
        for (std::size_t player = 0; player < payoffs.size(); ++player) payoffs[player] *= factors.at(player);
    }
    return game;
}

TEST(SmallGame, IndifferenceIsJudgedOnEachPlayersOwnPayoffs) {
    // Each volunteer gets 2, or else 10 if another one volunteers: 2 = 10(1 − (1 − p)²) at p = 1 − √.8.
    const SmallGame volunteers = symmetric({2, 2, 2}, {0, 10, 10});
    SmallGame eager = volunteers;
    for (const int profile : {0, 1, 4, 5}) eager[profile][0] = 2.05;
    const std::string notShared =
        "No existen equilibrios en estrategias mixtas\ncon la misma probabilidad para los tres jugadores";
    for (const SmallGame& game : {eager, scaled(eager, {1, 1e4, 1}), scaled(eager, {1e-4, 1, 1e-4})}) {
        EXPECT_EQ(threePlayerSummary(threePlayerEquilibrium(game)).text(), notShared);
    }
    for (const auto factors : {std::array{1.0, 1.0, 1.0}, {1e9, 1, 1e9}, {1, 1e9, 1}, {1, 1e-9, 1}}) {
        const MixedEquilibrium found = threePlayerEquilibrium(scaled(volunteers, factors)).equilibrium.value();
        EXPECT_FLOAT_EQ(found.mixes[1].first, 1 - std::sqrt(.8));
        EXPECT_THAT(found.payoffs, ElementsAre(2 * factors[0], 2 * factors[1], 2 * factors[2]));
    }
    EXPECT_THAT(
        threePlayerSummary(threePlayerEquilibrium(scaled(volunteers, {1e9, 1, 1e9}))).text(),
        testing::EndsWith(
            "Decisión1 con p =  .1055728\n\tDecisión2 con p =  .8944272\n \n\tEquilibrio:\t( 2E+09, 2, 2E+09)"));
}

TEST(SmallGame, TheReportOfTwoPlayersRepeatsThePayoffsAsTyped) {
    const TypedPayoffs typed = {{"3.0", "1"}, {"0", "00"}, {"-0", "0"}, {"1", "3"}};
    const SmallGameSolution solution{.pure = {0, 3}, .mixed = twoPlayerEquilibrium(kCoordination)};
    const std::string rule = '\t' + std::string(74, '_') + "  \n\t  \n";
    const std::string body = "\tSolución al problema:  Cita\n" + rule +
                             "\tESTRATEGIAS:\n\t  \n"
                             "\tDecisión1,Decisión1:\t\t(3.0,1)\n\tDecisión1,Decisión2:\t\t(0,00)\n"
                             "\tDecisión2,Decisión1:\t\t(-0,0)\n\tDecisión2,Decisión2:\t\t(1,3)\n" +
                             rule + "\tTIPO DE JUEGO:\n\t  \n\tJuego de Suma Variable\n" + rule +
                             "\tEQUILIBRIOS EN ESTRATEGIAS PURAS:\n\t  \n"
                             "\tEquilibrio:\t\t(3.0,1)\n\tEquilibrio:\t\t(1,3)\n\t  \n"
                             "\tEQUILIBRIOS EN ESTRATEGIAS MIXTAS:\n\t  \n\tEquilibrio:\t\t( .75, .75)";
    EXPECT_EQ(smallGameReport("Cita", typed, solution, Medium::Screen).text(), "\t  \n\t  \n\t  \n" + body);
    EXPECT_THAT(smallGameReport("Cita", typed, solution, Medium::Paper).text(),
                testing::EndsWith("\t\tJUEGOS CON 2 JUGADORES \n\t \n\t \n\t \n\t \n" + body));
    EXPECT_THAT(
        smallGameReport("", typed, {.constantSum = true}, Medium::Screen).text(),
        testing::AllOf(HasSubstr("Suma Constante"), testing::EndsWith("No existen equilibrios en Estrategias Puras")));
}

}  // namespace
}  // namespace tremio::games
