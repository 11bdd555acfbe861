#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Report.h"

namespace tremio::productivity {

/// The texts as they were typed, which is how the report restates them.
struct PartialProblem {
    struct Year {
        std::string name;
        std::string input;
        std::string output;
    };

    std::string title;
    std::array<Year, 2> years;
};

struct PartialProductivity {
    std::array<float, 2> ofYear{};
    float percentChange = 0;
};

/// P = output / input for each year, and T = (P1 − P0)·100 / P0. None if a result is out of range.
std::optional<PartialProductivity> partialProductivity(const PartialProblem& problem);

Report partialReport(const PartialProblem& problem, const PartialProductivity& productivity, Medium medium);

}  // namespace tremio::productivity
