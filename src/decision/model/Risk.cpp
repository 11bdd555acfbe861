#include "decision/model/Risk.h"

#include <set>

#include "core/Numeric.h"

namespace tremio::decision {
namespace {

/// Sums of probabilities that differ by no more than this are equal.
constexpr double kProbabilityMargin = 1e-9;

bool exceedsSomewhere(const std::vector<double>& one, const std::vector<double>& other, double margin) {
    return !std::ranges::equal(one, other, [margin](double a, double b) { return a - b <= margin; });
}

/// One row dominates another when it is larger somewhere and smaller nowhere.
Dominance dominanceAmong(const Matrix& rows, double margin) {
    const auto dominates = [&](int a, int b) {
        return exceedsSomewhere(rows[a], rows[b], margin) && !exceedsSomewhere(rows[b], rows[a], margin);
    };
    Dominance dominance;
    for (int a = 0; a < std::ssize(rows); ++a) {
        bool dominated = false;
        for (int b = 0; b < std::ssize(rows); ++b) {
            if (dominates(a, b)) dominance.pairs.emplace_back(a, b);
            dominated |= dominates(b, a);
        }
        if (!dominated) dominance.undominated.push_back(a);
    }
    return dominance;
}

/// For each alternative, the probability of yielding more than each outcome of the table. It is the complement of the
/// cumulative probability, so that here too larger is better.
Matrix chancesOfExceeding(const RiskProblem& problem) {
    std::set<double> outcomes;
    for (const std::vector<double>& results : problem.table) outcomes.insert(results.begin(), results.end());

    Matrix chances;
    for (const std::vector<double>& results : problem.table) {
        std::vector<double>& row = chances.emplace_back();
        for (const double outcome : outcomes) {
            double& chance = row.emplace_back(0);
            for (std::size_t state = 0; state < results.size(); ++state) {
                if (results[state] > outcome) chance += problem.probabilities[state];
            }
        }
    }
    return chances;
}

}  // namespace

RiskSolution decideUnderRisk(const RiskProblem& problem) {
    RiskSolution solution{.simple = dominanceAmong(problem.table, 0),
                          .stochastic = dominanceAmong(chancesOfExceeding(problem), kProbabilityMargin)};
    const double margin = roundingMargin(problem.table);
    const std::vector<double> means = weightedSums(problem.table, problem.probabilities, margin);
    const double best = std::ranges::max(means);
    for (int alternative = 0; alternative < std::ssize(means); ++alternative) {
        const double mean = means[alternative];
        solution.means.push_back(single(mean));
        // Means that are equal as shown tie too.
        if (best - mean <= margin || single(mean) == single(best)) solution.bestMeans.push_back(alternative);
    }
    return solution;
}

}  // namespace tremio::decision
