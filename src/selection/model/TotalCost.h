#pragma once

#include <optional>
#include <vector>

namespace tremio::selection {

struct CostOption {
    double fixed = 0;
    double variable = 0;  ///< For each unit produced.

    double costAt(double volume) const { return fixed + variable * volume; }
};

/// Two or three, with different variable costs.
using CostOptions = std::vector<CostOption>;

struct VolumeRange {
    float from = 0;
    std::optional<float> to{};  ///< None for the last range.
    int cheapest = 0;           ///< The option's number, from 1.

    bool operator==(const VolumeRange&) const = default;
};

struct CostSolution {
    std::vector<float> breakEvens{};    ///< The volume at which each pair of options costs the same, ascending.
    std::optional<float> commonCost{};  ///< Of two options, at their break-even.
    std::vector<VolumeRange> ranges{};  ///< Ascending from 0. There are none if any break-even is negative.
    double chartVolume = 0;             ///< How far the chart goes, to show every crossing.
};

/// Where the lines of two options cross: the volume at which they cost the same, and that cost.
struct BreakEven {
    int first = 0;  ///< The options' numbers, from 1.
    int second = 0;
    float volume = 0;
    float cost = 0;
};

/// Of each pair of options, first with second, first with third, second with third.
std::vector<BreakEven> breakEvensOf(const CostOptions& options);

CostSolution compareCosts(const CostOptions& options);

bool isFinite(const CostSolution& solution);

}  // namespace tremio::selection
