#pragma once

#include <optional>
#include <vector>

namespace tremio::mrp {

/// An item that this one goes into.
struct Parent {
    int item = 0;
    double units = 0;  ///< Of the component, in one unit of the parent.
};

struct Material {
    std::vector<Parent> parents{};
    double onHand = 0;
    double safetyStock = 0;
    double committed = 0;
    int leadTime = 0;                ///< In weeks; never negative.
    double lotSize = 0;              ///< Lot for lot unless it is positive.
    std::vector<double> receipts{};  ///< Scheduled, one for each week.
};

struct PlanProblem {
    std::vector<double> schedule;  ///< The demand for the end item, one for each week.
    std::vector<Material> items;   ///< The end item comes first and has no parents.
};

struct Week {
    double gross = 0;
    double available = 0;  ///< At the start of the week, with its receipt, less the safety and committed stock.
    double net = 0;
    double release = 0;
    bool releasesOneLot = false;
};

using Record = std::vector<Week>;
using Plan = std::vector<Record>;  ///< A record for each item.

/// Each week's net requirement, max(0, gross − available), is ordered one lead time earlier, in the fewest whole lots
/// that cover it. That of a week within the first lead time is too late to order: it is shown and never released.
Record itemRecord(const Material& item, const std::vector<double>& gross);

/// Plans each item after its parents: its gross requirement is Σ parent's release · units. There is no plan if an item
/// goes into itself through a chain of parents.
std::optional<Plan> explode(const PlanProblem& problem);

bool isFinite(const Plan& plan);

}  // namespace tremio::mrp
