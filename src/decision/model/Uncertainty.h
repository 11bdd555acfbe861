#pragma once

#include <optional>

#include "decision/model/DecisionTable.h"

namespace tremio::decision {

struct UncertaintyProblem {
    DecisionTable table{};
    std::optional<double> optimism{};  ///< α, from 0 to 1.
};

struct UncertaintySolution {
    Verdict wald{};                    ///< The worst results.
    Verdict maximax{};                 ///< The best results.
    Verdict savage{};                  ///< The largest regrets: how far a result falls short of the best in its state.
    double laplaceProbability = 0;     ///< The same for every state.
    Verdict laplace{};                 ///< The means.
    std::optional<Verdict> hurwicz{};  ///< α·best + (1 − α)·worst; none without an α.
};

UncertaintySolution decideUnderUncertainty(const UncertaintyProblem& problem);

}  // namespace tremio::decision
