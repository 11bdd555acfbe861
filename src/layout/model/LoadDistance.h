#pragma once

#include <string>
#include <vector>

#include "core/Report.h"

namespace tremio::layout {

/// Departments are numbered from 0 to this one. A fraction is rounded, a half to the even neighbour.
inline constexpr int kLastDepartment = 17;

/// As typed, which is how the report repeats it.
struct Product {
    std::vector<std::string> sequence;  ///< A position that holds 0, or no number, has no department.
    std::string production;
};

/// It holds both ways. A later row for the same pair replaces an earlier one.
struct DistanceRow {
    double from = 0;
    double to = 0;
    double distance = 0;
};

struct LoadDistanceProblem {
    std::vector<Product> products{};
    std::vector<DistanceRow> distances{};
};

struct LoadDistanceSolution {
    std::vector<double> perUnit{};
    std::vector<double> perProduction{};
    double total = 0;
};

/// Adds up the distances between consecutive positions of each sequence, and weighs them by the production. A pair
/// with no row adds 0, and a position without a department cuts the sequence: no gap is bridged.
LoadDistanceSolution solve(const LoadDistanceProblem& problem);

Report loadDistanceReport(std::string_view title, const LoadDistanceProblem& problem, Medium medium);

}  // namespace tremio::layout
