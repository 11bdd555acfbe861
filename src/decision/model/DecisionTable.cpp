#include "decision/model/DecisionTable.h"

#include "core/Sum.h"

#include <algorithm>
#include <cmath>

namespace tremio::decision {
namespace {

Verdict preferNear(double best, std::vector<double> values, double margin) {
    Verdict verdict{.values = std::move(values)};
    for (int alternative = 0; alternative < std::ssize(verdict.values); ++alternative) {
        if (std::abs(verdict.values[alternative] - best) <= margin) verdict.selected.push_back(alternative);
    }
    return verdict;
}

}  // namespace

double roundingMargin(const DecisionTable& table) {
    return 1e-13 * largestMagnitude(table);
}

std::vector<double> weightedSums(const DecisionTable& table, const std::vector<double>& weights, double margin) {
    std::vector<double> sums;
    for (const std::vector<double>& results : table) {
        const double sum = weightedSum(weights, results).total();
        sums.push_back(std::abs(sum) <= margin ? 0 : sum);
    }
    return sums;
}

Verdict preferLargest(std::vector<double> values, double margin) {
    const double best = std::ranges::max(values);
    return preferNear(best, std::move(values), margin);
}

Verdict preferSmallest(std::vector<double> values, double margin) {
    const double best = std::ranges::min(values);
    return preferNear(best, std::move(values), margin);
}

}  // namespace tremio::decision
