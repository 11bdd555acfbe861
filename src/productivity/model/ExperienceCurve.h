#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Chart.h"
#include "core/Report.h"

namespace tremio::productivity {

inline constexpr int kMostUnits = 15;

struct CurveProblem {
    double learningRate = 0;  ///< L, in percent: what each doubling of the output leaves of the unit time.
    double firstTime = 0;     ///< T1, in hours.
    int listedUnits = 0;      ///< From 0 to `kMostUnits`, like the order's.
    int orderUnits = 0;
    double hourlyCost = 0;
    double margin = 0;  ///< In percent of the cost.
    std::string title{};
    std::string typedOrderUnits{};
};

/// The totals are those of the order, and all 0 for an order of no units.
struct CurveSolution {
    std::array<float, kMostUnits> unitTimes{};
    float totalTime = 0;
    float meanTime = 0;
    float totalCost = 0;
    float meanCost = 0;
    float price = 0;
    float unitPrice = 0;
    float profit = 0;
};

/// Unit i takes T1·i^b hours, with b = ln(L / 100) / ln 2. At L = 0 that is its limit: T1 for the first unit and 0 for
/// the others. None if a result is out of range.
std::optional<CurveSolution> experienceCurve(const CurveProblem& problem);

Report curveReport(const CurveProblem& problem, const CurveSolution& solution, Medium medium);

/// The first ten units, whatever the size of the order, and a remark on the first and the last.
Chart curveChart(const CurveSolution& solution);

}  // namespace tremio::productivity
