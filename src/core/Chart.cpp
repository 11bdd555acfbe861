#include "core/Chart.h"

#include <algorithm>
#include <cmath>

namespace tremio {
namespace {

/// The first of 1, 2, 5 or 10 times a power of ten that is not below `step`.
double roundStep(double step) {
    const double power = std::pow(10, std::floor(std::log10(step)));
    for (const double factor : {1, 2, 5}) {
        if (factor * power >= step) return factor * power;
    }
    return 10 * power;
}

}  // namespace

AxisScale automaticScale(const std::vector<Series>& series) {
    std::vector<double> values;
    for (const Series& one : series) values.insert(values.end(), one.values.begin(), one.values.end());
    if (values.empty()) return {};

    double lowest = *std::min_element(values.begin(), values.end());
    double highest = *std::max_element(values.begin(), values.end());
    // Labels have seven digits: values that these can't tell apart are measured from 0.
    if (highest - lowest <= 1e-5 * std::abs(highest)) {
        lowest = std::min(lowest, 0.0);
        highest = std::max(highest, 0.0);
    }
    if (highest - lowest < 1e-300) return {};

    constexpr int kMostDivisions = 6;
    const double step = roundStep((highest - lowest) / kMostDivisions);
    const double first = std::floor(lowest / step);
    const double last = std::ceil(highest / step + .1);  // The highest point stays clear of the frame.
    return {.minimum = first * step, .maximum = last * step, .divisions = static_cast<int>(last - first)};
}

}  // namespace tremio
