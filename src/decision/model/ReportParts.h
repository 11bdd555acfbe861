#pragma once

#include <string>
#include <string_view>

#include "core/Report.h"
#include "decision/model/DecisionTable.h"

// What the reports of both techniques have in common.
namespace tremio::decision {

inline constexpr int kScreenRule = 74;
inline constexpr int kPaperRule = 64;

Report startPage(std::string_view title);
Report startPrintout(std::string_view technique, std::string_view title);

/// As the student counts them, from 1: " 2 ".
std::string alternativeNumber(int alternative);

/// A heading, with a line under it for each of the alternatives.
void listAlternatives(Report& report, std::string_view heading, const Alternatives& alternatives);

}  // namespace tremio::decision
