#pragma once

#include <utility>

#include "decision/model/DecisionTable.h"

namespace tremio::decision {

struct RiskProblem {
    DecisionTable table{};
    std::vector<double> probabilities{};  ///< Of the states. They are used as they stand, whatever their sum.
};

struct Dominance {
    std::vector<std::pair<int, int>> pairs{};  ///< The first alternative dominates the second.
    Alternatives undominated{};
};

struct RiskSolution {
    Dominance simple{};      ///< At least as good in every state, and better in one.
    Dominance stochastic{};  ///< First order: never more likely to yield an outcome or less, and once less likely.
    std::vector<float> means{};
    Alternatives bestMeans{};
};

RiskSolution decideUnderRisk(const RiskProblem& problem);

}  // namespace tremio::decision
