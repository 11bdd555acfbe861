#include "inventory/model/OrderPolicy.h"

#include <gmock/gmock.h>

#include <cmath>

#include "inventory/model/OrderReport.h"
#include "support/Lines.h"

namespace tremio::inventory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr OrderProblem kClassic{1000, 10, 2, 5, 250, 3};
constexpr OrderProblem kGradual{10000, 100, 2, 10, 0, 5, 100, 40};
constexpr OrderProblem kShortage{.demand = 1000,
                                 .orderCost = 10,
                                 .holdingCost = 2,
                                 .leadTime = 2,
                                 .workingDays = 250,
                                 .unitCost = 5,
                                 .shortageCost = 8};

OrderProblem with(OrderProblem problem, double OrderProblem::*datum, double value) {
    problem.*datum = value;
    return problem;
}

auto closeTo(float expected) {
    return testing::FloatNear(expected, 2e-6F * expected);
}

std::vector<float> figuresOf(const OrderPolicy& policy) {
    return {policy.quantity, policy.ordersPerYear, policy.cycle, policy.reorderPoint};
}

TEST(OrderPolicy, ClassicBalancesOrderingAgainstHolding) {
    const ClassicPolicy policy = classicPolicy(kClassic).value();
    EXPECT_THAT(figuresOf(policy), ElementsAre(100, 10, 25, 20));
    EXPECT_EQ(policy.totalCost, 3200);

    EXPECT_THAT(figuresOf(classicPolicy({1000, 10, 3, 100, 250, 3}).value()),
                ElementsAre(closeTo(81.64966), closeTo(12.24745), closeTo(20.41241), 400));
}

TEST(OrderPolicy, GradualSupplyEnlargesTheLot) {
    const GradualPolicy policy = gradualPolicy(kGradual).value();
    EXPECT_THAT(figuresOf(policy), ElementsAre(closeTo(1290.994), closeTo(7.745967), closeTo(32.27486), 400));
    EXPECT_THAT(policy.deliveryTime, closeTo(12.90994));
    EXPECT_THAT(policy.maximumStock, closeTo(774.5967));
    EXPECT_THAT(policy.totalCost, closeTo(51549.19));
}

TEST(OrderPolicy, GradualReorderPointFollowsThePhaseOfAnyCycle) {
    // Q = 1000: the stock rises to 600 in 10 days and falls in 15.
    constexpr OrderProblem kRound{10000, 60, 2, 0, 0, 5, 100, 40};
    const std::string falling = "\n\t\t\t\t\t(cuando el inventario está en fase decreciente)\n";
    const std::string rising = "\n\t\t\t\t\t(cuando el inventario está en fase creciente)\n";
    const std::tuple<OrderProblem, double, std::string> cases[] = {
        {kRound, 15, "(Pp):\t\t\t 600 unidades " + falling},
        {kRound, 16, "(Pp):\t\t\t 540 unidades" + rising},
        {kRound, 25, "(Pp):\t\t\t 0 unidades" + rising},
        {kRound, 40, "(Pp).\t\t\t 600 unidades" + falling},
        {kRound, 50, "(Pp):\t\t\t 0 unidades" + rising},
        {kRound, 999, "(Pp):\t\t\t 60 unidades" + rising},
        {kGradual, 25, "(Pp):\t\t\t 436.4919 unidades" + rising},
        {kGradual, 40, "(Pp).\t\t\t 309.0054 unidades" + falling},
        {kGradual, 60, "(Pp):\t\t\t 272.9837 unidades" + rising},
        {kGradual, 70, "(Pp).\t\t\t 218.0109 unidades" + falling},
    };
    for (const auto& [problem, leadTime, lines] : cases) {
        const GradualPolicy policy = gradualPolicy(with(problem, &OrderProblem::leadTime, leadTime)).value();
        EXPECT_THAT(gradualReport({}, policy, Medium::Screen).text(), HasSubstr(lines)) << leadTime;
    }
}

TEST(OrderPolicy, ShortagesSplitTheCycleByTheirCost) {
    const ShortagePolicy policy = shortagePolicy(kShortage).value();
    EXPECT_THAT(figuresOf(policy),
                ElementsAre(closeTo(111.8034), closeTo(8.944272), closeTo(27.95085), closeTo(14.36068)));
    EXPECT_THAT(policy.maximumStock, closeTo(89.44272));
    EXPECT_THAT(policy.daysWithStock, closeTo(22.36068));
    EXPECT_THAT(policy.daysShort, closeTo(5.59017));
    EXPECT_NEAR(policy.totalCost, 5000 + std::sqrt(32000), 1e-4);
}

TEST(OrderPolicy, ShortageReorderPointNamesTheMomentOfAnyCycle) {
    // Q = 200 and 4 units a day: each cycle has 12.5 days with stock and 37.5 without.
    constexpr OrderProblem kRound{
        .demand = 1000, .orderCost = 15, .holdingCost = 3, .workingDays = 250, .unitCost = 5, .shortageCost = 1};
    const std::string stockOut = "en el momento en que se agota el stock";
    const std::string deepest = "en el momento en que se alcanza la máxima demanda insatifecha";
    const std::tuple<double, std::string, std::string> cases[] = {
        {10, "110 unidades", "cuando la demanda insatisfecha sea de  110 unidades"},
        {37.5, "0 Unidades", stockOut},
        {40, "10 unidades", "cuando el inventario sea de  10  unidades"},
        {50, "0 Unidades", deepest},
        {60, "110 unidades", "cuando la demanda insatisfecha del ciclo anterior sea de 110  unidades"},
        {87.5, "0 Unidades", stockOut + " en el ciclo anterior"},
        {100, "0 Unidades", deepest + " en el ciclo anterior"},
        {990, "10 unidades", "cuando el inventario en el ciclo anterior sea de 10  unidades"},
    };
    for (const auto& [leadTime, level, when] : cases) {
        const ShortagePolicy policy = shortagePolicy(with(kRound, &OrderProblem::leadTime, leadTime)).value();
        EXPECT_THAT(shortageReport({}, policy, Medium::Screen).text(),
                    HasSubstr("(Pp):\t\t\t " + level + "\n\tSe realizará el pedido " + when + "\n"));
    }
}

TEST(OrderPolicy, VeryDearShortagesNeverLastNegativeDays) {
    const OrderProblem dear = with(kShortage, &OrderProblem::shortageCost, 999999999);
    for (int demand = 1000; demand < 1200; ++demand) {
        EXPECT_GE(shortagePolicy(with(dear, &OrderProblem::demand, demand)).value().daysShort, 0) << demand;
    }
}

TEST(OrderPolicy, DiscountsChooseTheCheapestOrderOnOffer) {
    struct Case {
        const char* what;
        OrderProblem problem;
        std::vector<PriceInterval> intervals;
        double quantity, unitCost, totalCost;
    };
    const OrderProblem percent = with({10000, 40, .5, 10, 300}, &OrderProblem::holdingPercent, 10);
    // clang-format off
    const Case cases[] = {
        {"a middle interval's own lot", percent, {{0, 499, 5}, {500, 2999, 4.8}, {3000, 999999, 4.79}}, 903.5079, 4.8, 48885.44},
        {"the last interval's own lot", percent, {{0, 99, 5}, {100, 199, 4.9}, {200, 299, 4.8}, {300, 999999, 4.7}}, 908.1532, 4.7, 47880.91},
        {"a break beyond the next", kClassic, {{0, 199, 10}, {200, 299, 9.99}, {300, 9999, 8}}, 300, 8, 8333.333},
        {"a break not worth it", kClassic, {{0, 999, 10}, {1000, 9999, 9.9}}, 100, 10, 10200},
        {"no lot beyond the last limit", kClassic, {{0, 20, 10}, {20, 50, 9}}, 50, 9, 9250},
        {"a price that rises", kClassic, {{0, 80, 10}, {81, 9999, 11}}, 80, 10, 10205},
        {"a minimum order", kClassic, {{200, 4999, 10}, {5000, 9999, 9.9}}, 200, 10, 10250},
        {"an interval of size 0", kClassic, {{0, 0, 1}, {0, 9999, 10}}, 100, 10, 10200},
        {"a tie", with(kClassic, &OrderProblem::demand, 4000), {{0, 799, 10}, {800, 9999, 9.8875}}, 200, 10, 40400},
        {"a tie that rounding would break", {400, 25, 2, 5, 250}, {{0, 499, 9}, {500, 9999, 8.2}}, 100, 9, 3800},
    };
    // clang-format on
    for (const Case& worked : cases) {
        SCOPED_TRACE(worked.what);
        const DiscountPolicy policy = discountPolicy(worked.problem, worked.intervals).value();
        EXPECT_THAT(policy.quantity, closeTo(worked.quantity));
        EXPECT_EQ(policy.unitCost, worked.unitCost);
        EXPECT_THAT(policy.totalCost, closeTo(worked.totalCost));
    }
}

TEST(OrderPolicy, ThereIsNoneWhenAResultOverflowsOrVanishes) {
    EXPECT_FALSE(classicPolicy(with(kClassic, &OrderProblem::holdingCost, 1e-80)));
    EXPECT_FALSE(classicPolicy({1e-100, 1e9, 1e-100, 5, 250, 3})) << "n is 0";
    EXPECT_FALSE(classicPolicy({1000, 10, 2, 1e-60, 1e-60, 3})) << "TR is 0";
    EXPECT_FALSE(gradualPolicy(with(kGradual, &OrderProblem::usageRate, 1e-40)));
    EXPECT_FALSE(shortagePolicy(with(kShortage, &OrderProblem::shortageCost, 1e-80)));
    EXPECT_FALSE(discountPolicy({1e-200, 1e-200, 2, 5, 250}, {{0, 0, 2}, {0, 9, 1}})) << "every lot is 0";
}

TEST(OrderReport, RestatesTheDataAsTypedOnScreenAndOnPaper) {
    const TypedOrder typed{{"1e3", "10.0", "2", "5", "250", "3"}, "Tornillos"};
    const ClassicPolicy policy = classicPolicy(problemOf(typed)).value();
    const std::string rule = '\t' + std::string(74, '_') + "  ";
    const std::string body = fileOf({
        "\tSolución al problema:  Tornillos",
        rule,
        "\t  ",
        "\tDemanda anual:\t\t\t1e3 unidades",
        "\tCoste de emisión por pedido:\t\t10.0 u.m.",
        "\tCoste de almacenamiento por unidad y año:\t2 u.m.",
        "\tTiempo de suministro (días):\t\t\t5 días",
        "\tCoste unitario:\t\t\t3 u.m.",
        rule,
        "\t  ",
        "\tCantidad Económica de Pedido (Q):\t\t 100 unidades",
        "\tNúmero de pedidos al año (n): \t\t 10",
        "\tTiempo de Reaprovisionamiento (TR):\t\t 25 días",
        "\tPunto de Pedido (Pp):\t\t\t 20 unidades",
        "\t  ",
        "\tCoste Total de Inventario:\t\t\t 3200 u.m.",
    });
    const auto blanks = [](int count) { return fileOf(std::vector<std::string>(count, "\t ")); };
    EXPECT_EQ(classicReport(typed, policy, Medium::Screen).text() + '\n', blanks(6) + body);
    EXPECT_EQ(classicReport(typed, policy, Medium::Paper).text() + '\n',
              blanks(5) + "\t\tCANTIDAD ECONÓMICA DE PEDIDO \n" + blanks(5) + body);
}

}  // namespace
}  // namespace tremio::inventory
