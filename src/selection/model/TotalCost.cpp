#include "selection/model/TotalCost.h"

#include <utility>

#include "core/Numeric.h"

namespace tremio::selection {
namespace {

template <typename Key>
int numberOfLowest(const CostOptions& options, Key key) {
    return static_cast<int>(std::ranges::min_element(options, {}, key) - options.begin()) + 1;
}

int cheapestBeyondAllCrossings(const CostOptions& options) {
    return numberOfLowest(options, &CostOption::variable);
}

/// Judged at the range's midpoint; a tie goes to the smaller variable cost.
VolumeRange rangeBetween(const CostOptions& options, float from, float to) {
    const double middle = (double{from} + to) / 2;
    const auto cost = [middle](const CostOption& option) { return std::pair(option.costAt(middle), option.variable); };
    return {.from = from, .to = to, .cheapest = numberOfLowest(options, cost)};
}

CostSolution compareTwo(const CostOptions& options) {
    const CostOption& first = options[0];
    const CostOption& second = options[1];
    const float volume = single(second.fixed - first.fixed) / single(first.variable - second.variable);
    const int above = cheapestBeyondAllCrossings(options);
    return {.breakEvens = {volume},
            .commonCost = single(first.costAt(volume)),
            .ranges = {{.to = volume, .cheapest = above == 1 ? 2 : 1}, {.from = volume, .cheapest = above}},
            .chartVolume = roundHalfEven(2.0 * volume)};
}

CostSolution compareThree(const CostOptions& options) {
    const auto breakEven = [&](int i, int j) {
        return single((options[i].fixed - options[j].fixed) / (options[j].variable - options[i].variable));
    };
    std::vector volumes = {breakEven(0, 1), breakEven(0, 2), breakEven(1, 2)};
    std::ranges::sort(volumes);
    const float lower = volumes[0];
    const float middle = volumes[1];
    const float upper = volumes[2];

    std::vector ranges = {rangeBetween(options, 0, lower), rangeBetween(options, lower, middle),
                          rangeBetween(options, middle, upper)};
    if (ranges[1].cheapest == ranges[2].cheapest) {
        ranges[1].to = upper;
        ranges.pop_back();
    }
    std::erase_if(ranges, [](const VolumeRange& range) { return range.from == range.to; });
    ranges.push_back({.from = upper, .cheapest = cheapestBeyondAllCrossings(options)});
    return {.breakEvens = volumes, .ranges = ranges, .chartVolume = 1.5 * upper};
}

}  // namespace

CostSolution compareCosts(const CostOptions& options) {
    CostSolution solution = options.size() == 2 ? compareTwo(options) : compareThree(options);
    if (solution.breakEvens.front() < 0) solution.ranges.clear();
    return solution;
}

bool isFinite(const CostSolution& solution) {
    return allFinite(solution.breakEvens, solution.commonCost.value_or(0));
}

}  // namespace tremio::selection
