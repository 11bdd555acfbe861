#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Report.h"
#include "selection/model/Comparison.h"

namespace tremio::selection {

/// A factor as it was typed, which is how the report restates it.
struct TypedFactor {
    std::string name;
    std::string weight;
    std::string scoreA;
    std::string scoreB;
};

/// What comes before either body. Only paper shows the heading.
Report comparisonHead(std::string_view heading, std::string_view title, Medium medium);

void writeScores(Report& report, const std::vector<TypedFactor>& factors, const Comparison& scores, Medium medium);
void writeAppraisal(Report& report, const InvestmentProblem& problem, const Appraisal& appraisal);

}  // namespace tremio::selection
