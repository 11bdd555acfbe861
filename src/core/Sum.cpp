#include "core/Sum.h"

#include "core/Numeric.h"

namespace tremio {

Sum& Sum::add(const Rounded& term) {
    total_ = total_ + term;
    singleTotal_ = single(singleTotal_ + term.value());
    return *this;
}

Sum Sum::operator-(const Sum& other) const {
    Sum difference = *this;
    difference.total_ = total_ - other.total_;
    difference.singleTotal_ -= other.singleTotal_;
    return difference;
}

Sum Sum::operator/(const Rounded& divisor) const {
    Sum quotient = *this;
    quotient.total_ = total_ / divisor;
    quotient.singleTotal_ = single(singleTotal_ / divisor.value());
    return quotient;
}

Sum sumOf(const std::vector<double>& terms) {
    Sum sum;
    for (const double term : terms) sum.add(term);
    return sum;
}

Sum weightedSum(const std::vector<double>& weights, const std::vector<double>& values) {
    Sum sum;
    for (std::size_t i = 0; i < weights.size(); ++i) sum.add(Rounded(weights[i]) * Rounded(values.at(i)));
    return sum;
}

bool equalButForRounding(const Sum& a, const Sum& b) {
    return equalButForRounding(a.rounded(), b.rounded());
}

bool areFractions(const std::vector<double>& weights) {
    return std::ranges::all_of(weights, [](double weight) { return within(weight, 0, 1); });
}

bool addUpToOne(const std::vector<double>& weights) {
    constexpr double kTolerance = 1e-6;
    return !exceeds(abs(sumOf(weights).rounded() - Rounded::exact(1)), kTolerance);
}

}  // namespace tremio
