#include "mrp/model/Plan.h"

#include "core/Numeric.h"
#include "core/Rounded.h"

namespace tremio::mrp {
namespace {

/// To 9 decimals, so that the residue of .3 − .1 − .2 never orders a lot.
double rounded(double value) {
    constexpr double kScale = 1e9;
    constexpr double kAllWholeFrom = 0x1p52;
    return std::abs(value * kScale) < kAllWholeFrom ? std::round(value * kScale) / kScale : value;
}

struct Order {
    double units = 0;
    bool isOneLot = false;
};

Order orderFor(double net, double lotSize) {
    if (net == 0 || lotSize <= 0) return {net};
    // In double, 2.1 / .3 is a little over 7: a quotient whole but for rounding takes no lot more.
    const Rounded quotient = Rounded(net) / Rounded(lotSize);
    const double below = std::floor(quotient.value());
    const double lots = std::max(1.0, equalButForRounding(quotient, below) ? below : std::ceil(quotient.value()));
    return {rounded(lots * lotSize), lots == 1};
}

std::vector<double> dependentDemand(const Material& item, const Plan& plan, std::size_t weeks) {
    std::vector<double> gross(weeks);
    for (const Parent& parent : item.parents) {
        for (std::size_t week = 0; week < weeks; ++week) gross[week] += plan[parent.item][week].release * parent.units;
    }
    return gross;
}

/// The items with each one after its parents, or none if there is a cycle.
std::optional<std::vector<int>> planningOrder(const std::vector<Material>& items) {
    std::vector<int> order;
    const auto placed = [&](int item) { return std::ranges::count(order, item) > 0; };
    while (order.size() < items.size()) {
        const std::size_t before = order.size();
        for (int item = 0; item < std::ssize(items); ++item) {
            if (!placed(item) && std::ranges::all_of(items[item].parents, placed, &Parent::item)) order.push_back(item);
        }
        if (order.size() == before) return std::nullopt;
    }
    return order;
}

}  // namespace

Record itemRecord(const Material& item, const std::vector<double>& gross) {
    Record record(gross.size());
    double carried = item.onHand - item.safetyStock - item.committed;
    for (int index = 0; index < std::ssize(record); ++index) {
        Week& week = record[index];
        week.gross = rounded(gross[index]);
        week.available = rounded(carried + item.receipts.at(index));
        week.net = rounded(std::max(0.0, week.gross - week.available));
        carried = week.available - week.gross;
        if (index >= item.leadTime) {
            const Order order = orderFor(week.net, item.lotSize);
            record[index - item.leadTime].release = order.units;
            record[index - item.leadTime].releasesOneLot = order.isOneLot;
            carried += order.units;
        } else if (week.gross != 0) {
            carried = std::max(0.0, carried);  // What came too late to order is not carried as a backlog.
        }
    }
    return record;
}

std::optional<Plan> explode(const PlanProblem& problem) {
    const std::optional<std::vector<int>> order = planningOrder(problem.items);
    if (!order) return std::nullopt;
    Plan plan(problem.items.size());
    for (const int index : *order) {
        const Material& item = problem.items[index];
        plan[index] =
            itemRecord(item, index == 0 ? problem.schedule : dependentDemand(item, plan, problem.schedule.size()));
    }
    return plan;
}

bool isFinite(const Plan& plan) {
    const auto finite = [](const Week& week) { return allFinite(week.gross, week.available, week.net, week.release); };
    return std::ranges::all_of(plan, [&](const Record& record) { return std::ranges::all_of(record, finite); });
}

}  // namespace tremio::mrp
