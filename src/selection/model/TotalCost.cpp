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
    const BreakEven crossing = breakEvensOf(options).front();
    const float volume = crossing.volume;
    const int above = cheapestBeyondAllCrossings(options);
    return {.breakEvens = {volume},
            .commonCost = crossing.cost,
            .ranges = {{.to = volume, .cheapest = above == 1 ? 2 : 1}, {.from = volume, .cheapest = above}},
            .chartVolume = roundHalfEven(2.0 * volume)};
}

CostSolution compareThree(const CostOptions& options) {
    std::vector<float> volumes;
    for (const BreakEven& crossing : breakEvensOf(options)) volumes.push_back(crossing.volume);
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

std::vector<BreakEven> breakEvensOf(const CostOptions& options) {
    // Two options meet where F1 + V1·x = F2 + V2·x; the pair's volume is worked out in single precision, and of three
    // options in double first.
    if (options.size() == 2) {
        const CostOption& first = options[0];
        const CostOption& second = options[1];
        const float volume = single(second.fixed - first.fixed) / single(first.variable - second.variable);
        return {{1, 2, volume, single(first.costAt(volume))}};
    }
    std::vector<BreakEven> crossings;
    for (int i = 0; i < std::ssize(options); ++i) {
        for (int j = i + 1; j < std::ssize(options); ++j) {
            const float volume =
                single((options[i].fixed - options[j].fixed) / (options[j].variable - options[i].variable));
            crossings.push_back({i + 1, j + 1, volume, single(options[i].costAt(volume))});
        }
    }
    return crossings;
}

CostSolution compareCosts(const CostOptions& options) {
    CostSolution solution = options.size() == 2 ? compareTwo(options) : compareThree(options);
    if (solution.breakEvens.front() < 0) solution.ranges.clear();
    return solution;
}

bool isFinite(const CostSolution& solution) {
    return allFinite(solution.breakEvens, solution.commonCost.value_or(0));
}

}  // namespace tremio::selection
