#include "decision/model/Uncertainty.h"

namespace tremio::decision {
namespace {

/// Of each alternative, its largest regret: how far a result falls short of the best in its state.
std::vector<Rounded> largestRegrets(const DecisionTable& table) {
    const std::vector<double> best = columnMaxima(table);
    std::vector<Rounded> largest;
    for (const std::vector<double>& results : table) {
        Rounded& worst = largest.emplace_back(Rounded::exact(0));
        for (std::size_t state = 0; state < best.size(); ++state) {
            const Rounded regret = Rounded(best[state]) - Rounded(results[state]);
            if (regret.value() > worst.value()) worst = regret;
        }
    }
    return largest;
}

}  // namespace

UncertaintySolution decideUnderUncertainty(const UncertaintyProblem& problem) {
    const DecisionTable& table = problem.table;
    const std::size_t states = table.front().size();
    const Rounded probability = Rounded::exact(1) / Rounded::exact(static_cast<double>(states));

    UncertaintySolution solution{
        .wald = preferLargest(asTyped(rowMinima(table))),
        .maximax = preferLargest(asTyped(rowMaxima(table))),
        .savage = preferSmallest(largestRegrets(table)),
        .laplaceProbability = probability.value(),
        .laplace = preferLargest(weightedSums(table, std::vector(states, probability))),
    };
    if (const std::optional<double> alpha = problem.optimism) {
        const Matrix extremes = transposed({solution.maximax.values, solution.wald.values});
        solution.hurwicz = preferLargest(weightedSums(extremes, {*alpha, Rounded::exact(1) - *alpha}));
    }
    return solution;
}

}  // namespace tremio::decision
