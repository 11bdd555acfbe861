#pragma once

#include <algorithm>
#include <cmath>

namespace tremio {

/// The largest amount that most fields accept.
inline constexpr int kLargestAmount = 999'999'999;

/// Rounds to single precision, in which most results are kept and shown. A value beyond its range becomes infinite.
constexpr float single(double value) {
    return static_cast<float>(value);
}

/// Both bounds are included.
constexpr bool within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

inline bool isWhole(double value) {
    return value == std::trunc(value);
}

/// To the nearest whole number, a half to the even neighbour.
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

/// Whether no value is infinite or undefined. Takes numbers and (nested) ranges of numbers.
template <typename... Values>
bool allFinite(const Values&... values) {
    const auto finite = []<typename Value>(const Value& value) {
        if constexpr (requires { value.begin(); }) {
            return std::all_of(value.begin(), value.end(), [](const auto& element) { return allFinite(element); });
        } else {
            return std::isfinite(value);
        }
    };
    return (finite(values) && ...);
}

}  // namespace tremio
