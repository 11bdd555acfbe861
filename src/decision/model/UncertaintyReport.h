#pragma once

#include <string>

#include "decision/model/PagedReport.h"
#include "decision/model/Uncertainty.h"

namespace tremio::decision {

/// What the report repeats as it was typed.
struct UncertaintyTexts {
    std::string title;
    std::string alternatives;
    std::string states;
    std::string optimism;
};

/// Its pages: Wald, maximax, Savage with Laplace, and Hurwicz if the solution has it.
PagedReport uncertaintyReport(const UncertaintyTexts& typed, const UncertaintySolution& solution);

}  // namespace tremio::decision
