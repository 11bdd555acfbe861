#pragma once

#include <string>

#include "core/Chart.h"
#include "core/Report.h"
#include "quality/model/ControlChart.h"

namespace tremio::quality {

/// What the report repeats as it was typed.
struct TypedTexts {
    std::string title{};
    std::string count{};
    std::string size{};
};

Report controlReport(const TypedTexts& typed, const ControlProblem& problem, const ControlSolution& solution,
                     Medium medium);

/// Four series: the statistic, LSC, LIC and LC, and a remark on the samples out of control. With no sample it has
/// none.
Chart controlChart(ChartKind kind, const ControlSolution& solution);

}  // namespace tremio::quality
