#include "decision/model/Uncertainty.h"

namespace tremio::decision {
namespace {

Matrix regrets(DecisionTable table) {
    const std::vector<double> best = columnMaxima(table);
    for (std::vector<double>& results : table) {
        for (std::size_t state = 0; state < best.size(); ++state) results[state] = best[state] - results[state];
    }
    return table;
}

}  // namespace

UncertaintySolution decideUnderUncertainty(const UncertaintyProblem& problem) {
    const DecisionTable& table = problem.table;
    const double margin = roundingMargin(table);
    const std::size_t states = table.front().size();
    const double probability = 1.0 / static_cast<double>(states);

    UncertaintySolution solution{
        .wald = preferLargest(rowMinima(table)),
        .maximax = preferLargest(rowMaxima(table)),
        .savage = preferSmallest(rowMaxima(regrets(table)), margin),
        .laplaceProbability = probability,
        .laplace = preferLargest(weightedSums(table, std::vector(states, probability), margin), margin),
    };
    if (const std::optional<double> alpha = problem.optimism) {
        const Matrix extremes = transposed({solution.maximax.values, solution.wald.values});
        solution.hurwicz = preferLargest(weightedSums(extremes, {*alpha, 1 - *alpha}, margin), margin);
    }
    return solution;
}

}  // namespace tremio::decision
