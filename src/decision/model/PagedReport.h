#pragma once

#include <vector>

#include "core/Report.h"

namespace tremio::decision {

/// The screen shows it a page at a time; the printout holds all of it.
struct PagedReport {
    std::vector<Report> pages{};
    Report printout{};
};

}  // namespace tremio::decision
