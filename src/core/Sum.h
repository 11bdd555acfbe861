#pragma once

#include <vector>

#include "core/Rounded.h"

namespace tremio {

/// A sum that knows how much rounding its total may hold, and so can tell a true total from what rounding leaves of
/// terms that cancel.
class Sum {
public:
    Sum& add(const Rounded& term);

    double total() const { return total_.value(); }
    const Rounded& rounded() const { return total_; }
    /// The total as a single-precision accumulator has it: rounded after every term.
    float singleTotal() const { return singleTotal_; }

    /// Whether the total is 0 but for rounding.
    bool vanishes() const { return total_.vanishes(); }

    /// The terms of this sum, and those of the other with their signs changed.
    Sum operator-(const Sum& other) const;
    /// Every term divided.
    Sum operator/(const Rounded& divisor) const;

private:
    Rounded total_;
    float singleTotal_ = 0;
};

Sum sumOf(const std::vector<double>& terms);

/// Σ weight·value. There is a value for each weight.
Sum weightedSum(const std::vector<double>& weights, const std::vector<double>& values);

/// Whether the totals of a and b differ by no more than rounding.
bool equalButForRounding(const Sum& a, const Sum& b);

/// Whether every weight lies between 0 and 1.
bool areFractions(const std::vector<double>& weights);

/// To within 1e-6, so that three weights of .333333 do.
bool addUpToOne(const std::vector<double>& weights);

}  // namespace tremio
