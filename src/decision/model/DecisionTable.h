#pragma once

#include <vector>

#include "core/Matrix.h"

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

/// Values computed from the table that differ by no more than this are equal but for rounding.
double roundingMargin(const DecisionTable& table);

/// Σ weight·result for each alternative. A sum within `margin` of 0 is 0.
std::vector<double> weightedSums(const DecisionTable& table, const std::vector<double>& weights, double margin);

/// Selects the values within `margin` of the largest, or of the smallest.
Verdict preferLargest(std::vector<double> values, double margin = 0);
Verdict preferSmallest(std::vector<double> values, double margin = 0);

}  // namespace tremio::decision
