#include "decision/model/Risk.h"

#include <gmock/gmock.h>

#include "decision/model/RiskReport.h"

namespace tremio::decision {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Pairs = std::vector<std::pair<int, int>>;

TEST(Risk, FindsWhoDominatesWhom) {
    struct Case {
        const char* name;
        RiskProblem problem;
        Pairs simple;
        Pairs stochastic;
        Alternatives stochasticallyUndominated;
    };
    const Case cases[] = {
        {"alone", {{{4}}, {1}}, {}, {}, {0}},
        {"equal", {{{1, 2}, {1, 2}}, {.5, .5}}, {}, {}, {0, 1}},
        {"same distribution", {{{10, 20}, {20, 10}}, {.5, .5}}, {}, {}, {0, 1}},
        {"crossing", {{{0, 30}, {10, 11}}, {.5, .5}}, {}, {}, {0, 1}},
        {"only stochastic", {{{10, 30}, {20, 5}}, {.5, .5}}, {}, {{0, 1}}, {0}},
        {"in an impossible state", {{{1, 5}, {1, 9}}, {1, 0}}, {{1, 0}}, {}, {0, 1}},
        {"chain", {{{2, 2}, {2, 1}, {3, 2}}, {.33, .33}}, {{0, 1}, {2, 0}, {2, 1}}, {{0, 1}, {2, 0}, {2, 1}}, {2}},
        {"sums that miss 1", {{{6, 5, 4}, {1, 2, 3}}, {.7, .2, .1}}, {{0, 1}}, {{0, 1}}, {0}},
        {".1 + .2 against .3", {{{9, 9, 1, 1}, {1, 1, 9, 1}}, {.1, .2, .3, .4}}, {}, {}, {0, 1}},
        {"large results", {{{1, 2e8}, {1, 3e8}}, {.5, .5}}, {{1, 0}}, {{1, 0}}, {1}},
        {"a hair better", {{{1}, {1 + 1e-15}}, {1}}, {{1, 0}}, {{1, 0}}, {1}},
        {"a hair likelier", {{{1, 0}, {0, 1}}, {.5, .5000000005}}, {}, {{1, 0}}, {1}},
        {"likelier but for rounding", {{{1, 1, 0}, {0, 0, 1}}, {.1, .2, .3}}, {}, {}, {0, 1}},
    };
    for (const Case& worked : cases) {
        SCOPED_TRACE(worked.name);
        const RiskSolution solution = decideUnderRisk(worked.problem);
        EXPECT_EQ(solution.simple.pairs, worked.simple);
        EXPECT_EQ(solution.stochastic.pairs, worked.stochastic);
        EXPECT_EQ(solution.stochastic.undominated, worked.stochasticallyUndominated);
    }
}

TEST(Risk, MeansAreRoundedOnceAndTieWhenOnlyRoundingPartsThem) {
    struct Case {
        RiskProblem problem;
        std::vector<float> means;
        Alternatives best;
    };
    const Case cases[] = {
        {{{{100, 200, 0}, {100, 100, 101}}, {.33, .33, .33}}, {99, 99.33F}, {1}},
        {{{{4e8, 4, -4e8}, {0, 3, 0}}, {.25, .25, .25}}, {1, .75}, {0}},
        {{{{1, 1, -1}, {0, 0, 0}}, {.1, .2, .3}}, {0, 0}, {0, 1}},
        {{{{1}, {1 + 1e-9}, {.9999}}, {1}}, {1, 1, .9999F}, {0, 1}},
        // Either side of the halfway point between two singles.
        {{{{16777217 - 1e-8}, {16777217 + 1e-8}}, {1}}, {16777216.F, 16777218.F}, {0, 1}},
        {{{std::vector(7, 1e37)}, std::vector(7, 1.0)}, {7e37F}, {0}},
    };
    for (const Case& worked : cases) {
        SCOPED_TRACE(&worked - cases);
        const RiskSolution solution = decideUnderRisk(worked.problem);
        EXPECT_EQ(solution.means, worked.means);
        EXPECT_EQ(solution.bestMeans, worked.best);
    }
}

TEST(Risk, EachPageHoldsItsCriterion) {
    const RiskProblem problem = {{{0, 1}, {1, 0}, {0, .5}}, {.5, .5}};
    std::vector<std::string> pages;
    for (const Report& page : riskReport("", problem, decideUnderRisk(problem)).pages) pages.push_back(page.text());
    const std::string undominated = "\t\n\tALTERNATIVAS NO DOMINADAS\n\t\n\tAlternativa 1 \n\tAlternativa 2 ";
    EXPECT_THAT(
        pages, testing::Each(testing::HasSubstr("alternativas:\t\t 3 \n\tNúmero de estados de la naturaleza:\t 2 \n")));
    EXPECT_THAT(
        pages,
        ElementsAre(EndsWith("SIMPLE\n\t\n\tLa alternativa 1 domina simplemente a la alternativa 3 \n" + undominated),
                    EndsWith("\tLa alternativa 2 domina estocasticamente a la alternativa 3 \n" + undominated),
                    EndsWith("\tAlternativa 3 \t\t .25\n\t\n\tALTERNATIVAS QUE GENERAN UN MAYOR VALOR MEDIO\n\t\n"
                             "\talternativas 1 :\t .5\n\talternativas 2 :\t .5")));
}

}  // namespace
}  // namespace tremio::decision
