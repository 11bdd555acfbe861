#include "decision/model/Risk.h"

#include <set>

#include "core/Numeric.h"

namespace tremio::decision {
namespace {

using RoundedRows = std::vector<std::vector<Rounded>>;

bool exceedsSomewhere(const std::vector<Rounded>& one, const std::vector<Rounded>& other) {
    return !std::ranges::equal(one, other, [](const Rounded& a, const Rounded& b) { return !exceeds(a, b); });
}

/// One row dominates another when it is larger somewhere and smaller nowhere.
Dominance dominanceAmong(const RoundedRows& rows) {
    const auto dominates = [&](int a, int b) {
        return exceedsSomewhere(rows[a], rows[b]) && !exceedsSomewhere(rows[b], rows[a]);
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

RoundedRows asTyped(const DecisionTable& table) {
    RoundedRows rows;
    for (const std::vector<double>& results : table) rows.push_back(decision::asTyped(results));
    return rows;
}

/// For each alternative, the probability of yielding more than each outcome of the table. It is the complement of the
/// cumulative probability, so that here too larger is better.
RoundedRows chancesOfExceeding(const RiskProblem& problem) {
    std::set<double> outcomes;
    for (const std::vector<double>& results : problem.table) outcomes.insert(results.begin(), results.end());

    RoundedRows chances;
    for (const std::vector<double>& results : problem.table) {
        std::vector<Rounded>& row = chances.emplace_back();
        for (const double outcome : outcomes) {
            Rounded& chance = row.emplace_back(Rounded::exact(0));
            for (std::size_t state = 0; state < results.size(); ++state) {
                if (results[state] > outcome) chance = chance + problem.probabilities[state];
            }
        }
    }
    return chances;
}

}  // namespace

RiskSolution decideUnderRisk(const RiskProblem& problem) {
    RiskSolution solution{.simple = dominanceAmong(asTyped(problem.table)),
                          .stochastic = dominanceAmong(chancesOfExceeding(problem))};
    const std::vector<Rounded> means =
        weightedSums(problem.table, {problem.probabilities.begin(), problem.probabilities.end()});
    const Rounded& best = *std::ranges::max_element(means, {}, &Rounded::value);
    for (int alternative = 0; alternative < std::ssize(means); ++alternative) {
        const Rounded& mean = means[alternative];
        solution.means.push_back(mean.vanishes() ? 0 : single(mean.value()));
        // Means that are equal as shown tie too.
        if (equalButForRounding(mean, best) || single(mean.value()) == single(best.value())) {
            solution.bestMeans.push_back(alternative);
        }
    }
    return solution;
}

}  // namespace tremio::decision
