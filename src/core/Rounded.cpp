#include "core/Rounded.h"

#include <cmath>
#include <limits>

namespace tremio {
namespace {

/// Half a unit in the last place, as a fraction of the value: the most that one rounding to double can change it by.
constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;

double roundingOf(double value) {
    return kUnitRoundoff * std::abs(value);
}

}  // namespace

Rounded::Rounded(double value) : value_(value), error_(roundingOf(value)) {}

Rounded Rounded::exact(double value) {
    return {value, 0};
}

bool Rounded::vanishes() const {
    // The bound leaves out products of errors, which twice the bound covers.
    return value_ == 0 || (std::isfinite(value_) && std::isfinite(error_) && std::abs(value_) <= 2 * error_);
}

Rounded operator+(const Rounded& a, const Rounded& b) {
    const double sum = a.value_ + b.value_;
    return {sum, a.error_ + b.error_ + roundingOf(sum)};
}

Rounded operator-(const Rounded& a, const Rounded& b) {
    return a + -b;
}

Rounded operator-(const Rounded& a) {
    return {-a.value_, a.error_};
}

Rounded operator*(const Rounded& a, const Rounded& b) {
    const double product = a.value_ * b.value_;
    const double error = std::abs(a.value_) * b.error_ + std::abs(b.value_) * a.error_ + a.error_ * b.error_;
    return {product, error + roundingOf(product)};
}

Rounded operator/(const Rounded& a, const Rounded& b) {
    const double quotient = a.value_ / b.value_;
    // Where rounding could bring the divisor to 0, nothing is known of the quotient.
    const double divisor = std::abs(b.value_) - b.error_;
    const double error =
        divisor > 0 ? (a.error_ + std::abs(quotient) * b.error_) / divisor : std::numeric_limits<double>::infinity();
    return {quotient, error + roundingOf(quotient)};
}

Rounded sqrt(const Rounded& a) {
    // Rounding can leave a square that is 0 in exact arithmetic a little below it.
    const double root = std::sqrt(std::max(a.value_, 0.0));
    const double error = root > 0 ? std::min(a.error_ / root, std::sqrt(a.error_)) : std::sqrt(a.error_);
    return {root, error + roundingOf(root)};
}

Rounded abs(const Rounded& a) {
    return {std::abs(a.value_), a.error_};
}

Rounded pow(const Rounded& base, int exponent) {
    const double power = std::pow(base.value_, exponent);
    // Each factor brings the base's relative error; the library's power is off by up to a unit in its last place.
    const double relative = base.value_ == 0 ? 0 : std::abs(exponent) * base.error_ / std::abs(base.value_);
    return {power, std::abs(power) * relative + 2 * roundingOf(power)};
}

Rounded plusOrMinus(const Rounded& centre, const Rounded& spread) {
    return {centre.value_, centre.error_ + std::abs(spread.value_) + spread.error_};
}

bool equalButForRounding(const Rounded& a, const Rounded& b) {
    return a.value() == b.value() || (a - b).vanishes();
}

bool exceeds(const Rounded& a, const Rounded& b) {
    return a.value() > b.value() && !equalButForRounding(a, b);
}

}  // namespace tremio
