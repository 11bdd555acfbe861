#pragma once

#include <string_view>

#include "decision/model/PagedReport.h"
#include "decision/model/Risk.h"

namespace tremio::decision {

/// Its pages: simple dominance, stochastic dominance and the mean value.
PagedReport riskReport(std::string_view title, const RiskProblem& problem, const RiskSolution& solution);

}  // namespace tremio::decision
