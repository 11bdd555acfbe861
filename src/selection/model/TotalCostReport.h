#pragma once

#include <string_view>

#include "core/Chart.h"
#include "core/Report.h"
#include "selection/model/TotalCost.h"

namespace tremio::selection {

Report costReport(std::string_view title, const CostSolution& solution, Medium medium);

/// Each option's total cost, from a volume of 0 to the solution's `chartVolume`.
Chart costChart(const CostOptions& options, const CostSolution& solution);

}  // namespace tremio::selection
