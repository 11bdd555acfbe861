#include "layout/model/ReportColumn.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tremio::layout {
namespace {

/// In the reports' font, whose em has 2048 units.
int widthOf(char character) {
    switch (character) {
        case '-': return 682;
        case '+': return 1196;
        case 'E': return 1366;
        default: return character <= ' ' || character == '.' ? 569 : 1139;
    }
}

double zonesLong(std::string_view numbers) {
    constexpr double kZoneWidth = 6.4 * 2048;
    double width = 0;
    for (const char character : numbers) width += widthOf(character);
    return width / kZoneWidth;
}

/// Screen and paper round differently, so a text that ends on a zone's edge gets a blank that takes it well over.
std::string clearOfEdges(std::string_view numbers) {
    const double length = zonesLong(numbers);
    return std::string(numbers) + (std::abs(length - std::round(length)) < .01 ? " " : "");
}

int zonesOf(std::string_view numbers) {
    return static_cast<int>(zonesLong(clearOfEdges(numbers))) + 1;
}

}  // namespace

void ReportColumn::fit(std::string_view numbers) {
    zones_ = std::max(zones_, zonesOf(numbers));
}

void ReportColumn::write(Report& report, std::string_view numbers) const {
    report.extend(clearOfEdges(numbers), afterHeading(zonesOf(numbers)));
}

}  // namespace tremio::layout
