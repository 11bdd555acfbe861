#pragma once

#include <vector>

namespace tremio::location {

struct RatingProblem {
    std::vector<double> weights;              ///< Of the factors; they add up to 1.
    std::vector<std::vector<double>> scores;  ///< For each location, its score on each factor.
};

struct Rating {
    std::vector<float> totals{};
    std::vector<int> best{};  ///< Every location with the highest total, counted from 0.
};

/// A location's total is Σ weight·score.
Rating rateLocations(const RatingProblem& problem);

}  // namespace tremio::location
