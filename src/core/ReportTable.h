#pragma once

#include <string>
#include <vector>

#include "core/Report.h"

namespace tremio {

using TableRows = std::vector<std::vector<std::string>>;

/// Writes a line for each row, with the jumps that keep every cell in its column. A column takes as
/// many print zones as its longest cell needs, and at least its `leastZones`.
void writeTable(Report& report, const TableRows& rows, std::vector<int> leastZones = {});

}  // namespace tremio
