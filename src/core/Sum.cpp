#include "core/Sum.h"

#include "core/Numeric.h"

namespace tremio {

Sum& Sum::add(double term) {
    total_ += term;
    magnitude_ += std::abs(term);
    singleTotal_ = single(singleTotal_ + term);
    return *this;
}

bool Sum::vanishes(double fraction) const {
    return total_ == 0 || (std::isfinite(magnitude_) && std::abs(total_) <= fraction * magnitude_);
}

Sum Sum::operator-(const Sum& other) const {
    Sum difference = *this;
    difference.total_ -= other.total_;
    difference.magnitude_ += other.magnitude_;
    difference.singleTotal_ -= other.singleTotal_;
    return difference;
}

Sum Sum::operator/(double divisor) const {
    Sum quotient = *this;
    quotient.total_ /= divisor;
    quotient.magnitude_ /= std::abs(divisor);
    quotient.singleTotal_ = single(singleTotal_ / divisor);
    return quotient;
}

Sum sumOf(const std::vector<double>& terms) {
    Sum sum;
    for (const double term : terms) sum.add(term);
    return sum;
}

Sum weightedSum(const std::vector<double>& weights, const std::vector<double>& values) {
    Sum sum;
    for (std::size_t i = 0; i < weights.size(); ++i) sum.add(weights[i] * values.at(i));
    return sum;
}

bool areFractions(const std::vector<double>& weights) {
    return std::ranges::all_of(weights, [](double weight) { return within(weight, 0, 1); });
}

bool addUpToOne(const std::vector<double>& weights) {
    constexpr double kTolerance = 1e-6;
    return std::abs(sumOf(weights).total() - 1) <= kTolerance + Sum::kRoundingNoise;
}

}  // namespace tremio
