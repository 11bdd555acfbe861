#pragma once

#include <optional>
#include <vector>

#include "inventory/model/OrderProblem.h"

// Each result is rounded to its precision before a later formula uses it. A problem has no policy when a result would
// not be finite, or when Q, n or TR would be 0.
namespace tremio::inventory {

struct OrderPolicy {
    float quantity = 0;       ///< Q, never rounded to whole units.
    float ordersPerYear = 0;  ///< n
    float cycle = 0;          ///< TR, in days.
    float reorderPoint = 0;   ///< Pp
};

struct ClassicPolicy : OrderPolicy {
    float totalCost = 0;
};

struct GradualPolicy : OrderPolicy {
    float deliveryTime = 0;  ///< t1, in days for each lot.
    float maximumStock = 0;  ///< S
    float totalCost = 0;
    bool ordersWhileRising = false;  ///< The stock passes Pp twice in a cycle: this tells which time counts.
    bool ordersInEarlierCycle = false;
};

/// When an order is placed. In `DuringShortage`, Pp is unserved demand rather than stock.
enum class OrderMoment { DuringShortage, AtStockOut, WithStock, AtDeepestShortage };

struct ShortagePolicy : OrderPolicy {
    float maximumStock = 0;   ///< S
    float daysWithStock = 0;  ///< t1
    float daysShort = 0;      ///< t2
    double totalCost = 0;
    OrderMoment moment = OrderMoment::WithStock;
    bool ordersInEarlierCycle = false;
};

struct DiscountPolicy : ClassicPolicy {
    double unitCost = 0;
};

/// Balances ordering against holding: Q = sqrt(2·E·D / A). Pp is all the demand of the lead time, so it may exceed Q.
std::optional<ClassicPolicy> classicPolicy(const OrderProblem& problem);

/// A lot arrives at p units a day while d < p are used: Q = sqrt(2·p·E·D / ((p − d)·A)).
std::optional<GradualPolicy> gradualPolicy(const OrderProblem& problem);

/// Unserved demand waits for the next lot: Q = sqrt(2·E·D / A) · sqrt((A + CR) / CR).
std::optional<ShortagePolicy> shortagePolicy(const OrderProblem& problem);

/// The cheapest of the intervals' best orders, the lowest interval's on a tie. An interval's best order is the classic
/// one for a holding cost of A + i·P / 100, moved within its limits.
std::optional<DiscountPolicy> discountPolicy(const OrderProblem& problem, const std::vector<PriceInterval>& intervals);

}  // namespace tremio::inventory
