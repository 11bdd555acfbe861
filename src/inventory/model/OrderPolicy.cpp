#include "inventory/model/OrderPolicy.h"

#include <limits>

#include "core/Numeric.h"
#include "core/Rounded.h"

namespace tremio::inventory {
namespace {

double economicQuantity(const OrderProblem& problem, double holdingCost) {
    return std::sqrt(2 * problem.orderCost * problem.demand / holdingCost);
}

/// Sets Q, and with it n and TR over the year's working days.
void orderLotsOf(double quantity, const OrderProblem& problem, OrderPolicy& policy) {
    policy.quantity = single(quantity);
    policy.ordersPerYear = single(problem.demand / policy.quantity);
    policy.cycle = single(problem.workingDays / policy.ordersPerYear);
}

float leadTimeDemand(const OrderProblem& problem) {
    return single(problem.leadTime * problem.demand / problem.workingDays);
}

/// Purchases, orders, and the holding of half the maximum stock.
float yearlyCost(const OrderProblem& problem, float ordersPerYear, float maximumStock) {
    return single(problem.demand * problem.unitCost + ordersPerYear * problem.orderCost +
                  maximumStock * problem.holdingCost / 2);
}

/// The lead time less the whole cycles in it. Of an exact number of cycles, one whole cycle is left.
double withinOneCycle(float leadTime, float cycle) {
    if (leadTime <= cycle) return leadTime;
    const float rest = std::fmod(leadTime, cycle);
    return rest == 0 ? cycle : rest;
}

void placeOrder(const OrderProblem& problem, GradualPolicy& policy) {
    const float leadTime = single(problem.leadTime);
    const double ahead = withinOneCycle(leadTime, policy.cycle);
    const float fallingDays = policy.cycle - policy.deliveryTime;
    policy.ordersInEarlierCycle = leadTime > policy.cycle;
    policy.ordersWhileRising = ahead > fallingDays;
    policy.reorderPoint =
        single(policy.ordersWhileRising ? (problem.supplyRate - problem.usageRate) * (policy.cycle - ahead)
                                        : problem.usageRate * ahead);
}

OrderMoment momentOf(double daysAhead, const ShortagePolicy& policy) {
    if (daysAhead < policy.daysShort) return OrderMoment::DuringShortage;
    if (daysAhead == policy.daysShort) return OrderMoment::AtStockOut;
    return daysAhead < policy.cycle ? OrderMoment::WithStock : OrderMoment::AtDeepestShortage;
}

void placeOrder(const OrderProblem& problem, ShortagePolicy& policy) {
    const float leadTime = single(problem.leadTime);
    const double ahead = withinOneCycle(leadTime, policy.cycle);
    policy.ordersInEarlierCycle = leadTime > policy.cycle;
    policy.moment = momentOf(ahead, policy);
    if (policy.moment == OrderMoment::AtDeepestShortage) return;
    policy.reorderPoint = single(problem.demand / problem.workingDays * std::abs(ahead - policy.daysShort));
}

/// Purchases, orders, the mean stock over the days with stock and the mean shortage over the days without.
double yearlyCost(const OrderProblem& problem, const ShortagePolicy& policy) {
    const double quantity = policy.quantity;
    const double stock = policy.maximumStock;
    const auto overTheYear = [&](double cost, double peak, double days) {
        return cost * (peak / 2) * (days / problem.workingDays) * policy.ordersPerYear;
    };
    return problem.demand * problem.unitCost + problem.demand * problem.orderCost / quantity +
           overTheYear(problem.holdingCost, stock, policy.daysWithStock) +
           overTheYear(problem.shortageCost, quantity - stock, policy.daysShort);
}

template <typename Policy, typename... Results>
std::optional<Policy> ifInRange(const Policy& policy, Results... ownResults) {
    const bool finite = allFinite(policy.quantity, policy.ordersPerYear, policy.cycle, policy.reorderPoint,
                                  policy.totalCost, ownResults...);
    if (!finite || policy.quantity == 0 || policy.ordersPerYear == 0 || policy.cycle == 0) return std::nullopt;
    return policy;
}

}  // namespace

std::optional<ClassicPolicy> classicPolicy(const OrderProblem& problem) {
    ClassicPolicy policy;
    orderLotsOf(economicQuantity(problem, problem.holdingCost), problem, policy);
    policy.reorderPoint = leadTimeDemand(problem);
    policy.totalCost = yearlyCost(problem, policy.ordersPerYear, policy.quantity);
    return ifInRange(policy);
}

std::optional<GradualPolicy> gradualPolicy(const OrderProblem& problem) {
    const double netRate = problem.supplyRate - problem.usageRate;
    GradualPolicy policy;
    policy.quantity = single(economicQuantity(problem, problem.holdingCost * (netRate / problem.supplyRate)));
    policy.ordersPerYear = single(problem.demand / policy.quantity);
    policy.cycle = single(policy.quantity / problem.usageRate);
    policy.deliveryTime = single(policy.quantity / problem.supplyRate);
    policy.maximumStock = single(netRate * policy.deliveryTime);
    policy.totalCost = yearlyCost(problem, policy.ordersPerYear, policy.maximumStock);
    placeOrder(problem, policy);
    return ifInRange(policy, policy.deliveryTime, policy.maximumStock);
}

std::optional<ShortagePolicy> shortagePolicy(const OrderProblem& problem) {
    const double bothCosts = problem.holdingCost + problem.shortageCost;
    const float enlargement = single(std::sqrt(bothCosts / problem.shortageCost));
    ShortagePolicy policy;
    orderLotsOf(single(economicQuantity(problem, problem.holdingCost)) * enlargement, problem, policy);
    policy.maximumStock = single(problem.demand / policy.ordersPerYear * problem.shortageCost / bothCosts);
    // Where shortages are very dear, rounding can leave S just above Q.
    policy.daysWithStock = std::min(single(double{policy.maximumStock} * policy.cycle / policy.quantity), policy.cycle);
    policy.daysShort = policy.cycle - policy.daysWithStock;
    policy.totalCost = yearlyCost(problem, policy);
    placeOrder(problem, policy);
    return ifInRange(policy, policy.maximumStock, policy.daysWithStock, policy.daysShort);
}

std::optional<DiscountPolicy> discountPolicy(const OrderProblem& problem, const std::vector<PriceInterval>& intervals) {
    DiscountPolicy policy;
    Rounded lowestCost = std::numeric_limits<double>::infinity();
    for (const auto& [lowerLimit, upperLimit, unitCost] : intervals) {
        const Rounded holdingCost =
            Rounded(problem.holdingCost) + Rounded(problem.holdingPercent) * unitCost / Rounded::exact(100);
        const double quantity =
            std::min(std::max(economicQuantity(problem, holdingCost.value()), lowerLimit), upperLimit);
        if (quantity == 0) continue;
        const Rounded cost = Rounded(problem.demand) * unitCost +
                             Rounded(problem.demand) * problem.orderCost / quantity +
                             holdingCost * quantity / Rounded::exact(2);
        // In double, 400 · 8.2 is a little under 3280: that must not break a tie, so the first interval keeps it.
        if (!exceeds(lowestCost, cost)) continue;
        lowestCost = cost;
        policy.unitCost = unitCost;
        orderLotsOf(quantity, problem, policy);
    }
    policy.reorderPoint = leadTimeDemand(problem);
    policy.totalCost = single(lowestCost.value());
    return ifInRange(policy);
}

}  // namespace tremio::inventory
