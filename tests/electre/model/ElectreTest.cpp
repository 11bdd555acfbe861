#include <gmock/gmock.h>

#include <bit>
#include <set>

#include "electre/model/ElectreReport.h"

namespace tremio::electre {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// "12 23" has the arcs 1 → 2 and 2 → 3.
Relation relationOf(int count, const std::string& arcs) {
    Relation relation(count, std::vector<bool>(count));
    for (std::size_t i = 0; i < arcs.size(); i += 3) relation[arcs[i] - '1'][arcs[i + 1] - '1'] = true;
    return relation;
}

TEST(Electre, OutrankingTakesBothLimitsAsInclusive) {
    struct Case {
        DecisionTable table;
        ChoiceLimits limits;
        const char* arcs;
    };
    const DecisionTable decimals = {{{5, 5, 6.3}, {1, 5, 8.3}}, {.7, .1, .2}};
    const Case cases[] = {
        {decimals, {.8, .2, 10}, "12"},
        {decimals, {.800001, .2, 10}, ""},
        {decimals, {.8, .199999, 10}, ""},
        {decimals, {.3, .2, 20}, "12 21"},                                       // The tie counts for both.
        {{{{999999996.3, 1}, {999999998.6, 0}}, {1, 3}}, {.75, .23, 10}, "12"},  // Rounding of large values
        {{{{2, 1}, {1, 2}}, {3, -1}}, {0, 1, 10}, "12"},                         // C(2, 1) is −.5.
        {{{{999999998.9999, 1}, {999999999, 0}}, {1, 1}}, {.5, 0, 10}, ""},      // But not wider than rounding.
        {{{{999999998.9999, 1}, {999999999, 0}}, {1, 1}}, {.5, .00001, 10}, "12"},
    };
    for (const Case& worked : cases) {
        EXPECT_EQ(outranking(worked.table, worked.limits), relationOf(2, worked.arcs)) << &worked - cases;
    }
}

TEST(Electre, APairIsStrongWeakOrNeither) {
    struct Case {
        std::vector<double> lead;  ///< Of the first alternative over the second.
        std::vector<double> weights;
        const char* grade;
    };
    const Case cases[] = {
        {{1, -4}, {9, 1}, "strong"}, {{1, -4.1}, {9, 1}, ""},      {{1, -2}, {7, 3}, "strong"},
        {{1, -2.1}, {7, 3}, "weak"}, {{1, -1}, {6, 4}, "weak"},    {{1, -1}, {5.9, 4.1}, ""},
        {{0, 0}, {1, 1}, "strong"},  {{1, 0, -1}, {1, 27, 2}, ""}, {{1, 0, -1, -1}, {.3, 9, .1, .2}, "strong"},
    };
    for (const Case& pair : cases) {
        const DecisionTable table = {{pair.lead, std::vector<double>(pair.lead.size())}, pair.weights};
        const auto [strong, weak] = gradedOutranking(table, {.9, .7, .6, 2, 4});
        EXPECT_EQ(std::string(strong[0][1] ? "strong" : "") + (weak[0][1] ? "weak" : ""), pair.grade) << &pair - cases;
    }
}

/// Walks every chain backwards from `end`, remembering the set of alternatives that it has visited.
int mostVisited(const Relation& relation, int end) {
    std::set<std::pair<int, unsigned>> seen;
    std::vector<std::pair<int, unsigned>> pending = {{end, 1U << end}};
    int most = 0;
    while (!pending.empty()) {
        const auto [at, visited] = pending.back();
        pending.pop_back();
        if (!seen.emplace(at, visited).second) continue;
        most = std::max(most, std::popcount(visited) - 1);
        for (int from = 0; from < std::ssize(relation); ++from) {
            if (relation[from][at]) pending.emplace_back(from, visited | 1U << from);
        }
    }
    return most;
}

TEST(Electre, LevelsAgreeWithWalkingTheChainsOfEveryRelationOfFour) {
    for (unsigned arcs = 0; arcs < 1U << 12; ++arcs) {
        Relation relation = relationOf(4, "");
        for (int arc = 0; arc < 12; ++arc) relation[arc / 3][(arc / 3 + 1 + arc % 3) % 4] = (arcs >> arc & 1) != 0;
        const std::vector<int> levels = incomingLevels(relation);
        for (int end = 0; end < 4; ++end) ASSERT_EQ(levels[end], mostVisited(relation, end)) << arcs;
    }
}

TEST(Electre, RanksByStrongChainsAndThenByWeakOnes) {
    struct Case {
        const char* strong;
        const char* weak;
        Rankings ranks;
    };
    const Case cases[] = {
        {"", "", {{1}, {1}, {1}}},
        {"12 23", "", {{1, 3, 4, 1}, {1, 2, 3, 3}, {1, 3, 4, 2}}},
        {"", "12", {{1, 3, 1}, {1, 2, 2}, {1, 3, 2}}},
        {"12", "23 34", {{1, 4, 2, 3}, {1, 2, 3, 4}, {1, 3, 2, 4}}},
        {"12 23 31", "", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
        {"12 21", "", {{2, 2, 1}, {1, 1, 3}, {1, 1, 3}}},
        {"12 13 14 23 24 34 43", "", {{1, 2, 3, 3}, {1, 2, 3, 3}, {1, 2, 3, 3}}},
    };
    for (const auto& [strong, weak, expected] : cases) {
        const int count = static_cast<int>(expected.direct.size());
        const Rankings ranks = rankings({relationOf(count, strong), relationOf(count, weak)});
        EXPECT_EQ(std::tie(ranks.direct, ranks.inverse, ranks.overall),
                  std::tie(expected.direct, expected.inverse, expected.overall))
            << strong << " / " << weak;
    }
}

TEST(Electre, TheChoiceReportSaysWhenThereAreNoPairsOrNoKernel) {
    const TypedData typed = {"T", "2", "1", "10", {".5"}, {".5"}};
    const std::string rule = '\n' + std::string(66, '_') + "  \n";
    EXPECT_THAT(
        choiceReport(typed, relationOf(2, ""), Medium::Screen).text(),
        AllOf(Not(HasSubstr(rule)),
              EndsWith("\nNo existen alternativas sobreclasificadas\n\n NÚCLEO\n\nAlternativa 1 \nAlternativa 2 ")));
    EXPECT_THAT(choiceReport(typed, relationOf(2, "12 21"), Medium::Paper).text(),
                AllOf(StartsWith("\n\n\n\n\n\tELECTRA 1\n \n \n \nSolución al problema:  T" + rule),
                      EndsWith("a la alternativa 1 \n\n NÚCLEO\n\nNo existen alternativas no dominadas")));
}

TEST(Electre, EachRankStandsUnderItsHeading) {
    EXPECT_THAT(rankingReport({}, {{3}, {1}, {2}}).text(),
                EndsWith("\n\t\tDIRECTA\t\tINVERSA\n  \nAlternativa  1 \t\t 3 \t\t 1 \t\t 2 \n"));
}

}  // namespace
}  // namespace tremio::electre
