#pragma once

#include <vector>

namespace tremio {

/// A sum that knows its terms' magnitudes, and so can tell a true total from what rounding leaves of terms that cancel.
class Sum {
public:
    /// Far above the rounding error of a short sum in double, as a fraction of its terms' magnitudes.
    static constexpr double kRoundingNoise = 1e-12;

    Sum& add(double term);

    double total() const { return total_; }
    /// The total as a single-precision accumulator has it: rounded after every term.
    float singleTotal() const { return singleTotal_; }

    /// Whether the total is at most that fraction of the sum of the terms' magnitudes.
    bool vanishes(double fraction = kRoundingNoise) const;

    /// The terms of this sum, and those of the other with their signs changed.
    Sum operator-(const Sum& other) const;
    /// Every term divided.
    Sum operator/(double divisor) const;

private:
    double total_ = 0;
    double magnitude_ = 0;
    float singleTotal_ = 0;
};

Sum sumOf(const std::vector<double>& terms);

/// Σ weight·value. There is a value for each weight.
Sum weightedSum(const std::vector<double>& weights, const std::vector<double>& values);

/// Whether every weight lies between 0 and 1.
bool areFractions(const std::vector<double>& weights);

/// To within 1e-6, so that three weights of .333333 do.
bool addUpToOne(const std::vector<double>& weights);

}  // namespace tremio
