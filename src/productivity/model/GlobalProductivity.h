#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Report.h"

namespace tremio::productivity {

/// An input or an output. Both years are valued at the first year's price.
struct Good {
    double firstUnits = 0;
    double price = 0;
    double secondUnits = 0;
};

struct GlobalProblem {
    std::string title{};
    std::array<std::string, 2> yearNames{};
    std::vector<Good> inputs{};
    std::vector<Good> outputs{};
};

struct GlobalProductivity {
    float PO = 0;   ///< The value of the first year's outputs over that of its inputs.
    float P1 = 0;   ///< The same for the second year.
    float IPG = 0;  ///< The index P1 / PO.
    float TPG = 0;  ///< The rate (P1 − PO) / PO: a fraction, not a percentage.
};

/// Whether neither year's inputs nor the first year's outputs are worth 0.
bool hasDivisors(const GlobalProblem& problem);

/// The index and the rate come from the productivities as the report shows them, to seven digits. None if a result is
/// out of range.
std::optional<GlobalProductivity> globalProductivity(const GlobalProblem& problem);

Report globalReport(const GlobalProblem& problem, const GlobalProductivity& productivity, Medium medium);

}  // namespace tremio::productivity
