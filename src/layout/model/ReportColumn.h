#pragma once

#include <string_view>

#include "core/Report.h"

namespace tremio::layout {

/// A report column of numbers, as many print zones wide as the longest needs, so that the next column stays in line.
class ReportColumn {
public:
    explicit ReportColumn(int leastZones) : zones_(leastZones) {}

    /// Makes room for a number, or for several joined by hyphens.
    void fit(std::string_view numbers);

    /// Adds a text that was fitted to the report's last line, and jumps to the next column.
    void write(Report& report, std::string_view numbers) const;

    /// To the next column, from a heading that reaches into so many zones.
    Jumps afterHeading(int zones = 1) const { return jumps(zones_ - zones + 1); }

private:
    int zones_;
};

}  // namespace tremio::layout
