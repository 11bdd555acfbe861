#pragma once

#include <vector>

#include "core/Matrix.h"
#include "core/Rounded.h"

namespace tremio::decision {

/// A row for each alternative, with its result in each state of nature. Results are benefits: larger is better.
using DecisionTable = Matrix;

/// Their positions from 0, in order.
using Alternatives = std::vector<int>;

/// What a criterion makes of each alternative, and the best ones. Ties are never broken.
struct Verdict {
    std::vector<double> values{};
    Alternatives selected{};
};

/// Results as typed, to be compared exactly.
std::vector<Rounded> asTyped(const std::vector<double>& results);

/// Σ weight·result for each alternative.
std::vector<Rounded> weightedSums(const DecisionTable& table, const std::vector<Rounded>& weights);

/// Selects the values that equal the largest, or the smallest, but for rounding. A value that is 0 but for rounding
/// is given as 0.
Verdict preferLargest(const std::vector<Rounded>& values);
Verdict preferSmallest(const std::vector<Rounded>& values);

}  // namespace tremio::decision
