#pragma once

#include <string_view>

#include "core/Report.h"
#include "queueing/model/Queue.h"

namespace tremio::queueing {

Report queueReport(std::string_view title, const QueueProblem& problem, const QueueSolution& solution, Medium medium);

}  // namespace tremio::queueing
