#include "core/ReportTable.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace tremio {
namespace {

// Widths in the report font, in 2048ths of an em.
constexpr double kZoneWidth = kPrintZoneEms * 2048;
constexpr int kUsualWidth = 1139;  // The digits and most small letters.

struct WidthGroup {
    int width;
    std::string_view characters;
};

// clang-format off
constexpr WidthGroup kOtherWidths[] = {
    {391, "'"}, {455, "ijl"}, {532, "|"}, {569, " !,./:;I[\\]ftíÍ"}, {682, "()-`r¡{}"}, {727, "\""}, {748, "º"},
    {758, "ª"}, {797, "*"}, {961, "^"}, {1024, "Jcksvxyzç"}, {1196, "+<=>~"}, {1251, "FTZ¿"},
    {1366, "&ABEKPSVXYÁÉ"}, {1479, "CDHNRUwÚÜÑÇ"}, {1593, "GOQÓ"}, {1706, "Mm"}, {1821, "%"}, {1933, "W"}, {2079, "@"},
};
// clang-format on

int characterWidth(std::string_view character) {
    for (const auto& [width, characters] : kOtherWidths) {
        if (characters.find(character) != std::string_view::npos) return width;
    }
    return kUsualWidth;
}

double widthInZones(std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    double width = 0;
    for (auto first = text.begin(); first != text.end();) {
        const auto next = std::find_if_not(first + 1, text.end(), continuesCharacter);
        width += characterWidth({first, next});
        first = next;
    }
    return width / kZoneWidth;
}

struct Cell {
    std::string text;
    int zonesFilled;  ///< Before the one in which it ends.
};

Cell measured(std::string_view typed) {
    // Screen and paper round widths differently: a text that ends at a zone's edge gets a blank to take it past.
    constexpr double kDoubt = .02;
    std::string text = onOneLine(typed);
    const double width = widthInZones(text);
    if (width > kDoubt && std::abs(width - std::round(width)) < kDoubt) text += ' ';
    return {text, static_cast<int>(widthInZones(text))};
}

}  // namespace

void writeTable(Report& report, const TableRows& rows, std::vector<int> leastZones) {
    std::vector<int> zones = std::move(leastZones);
    for (const auto& row : rows) {
        zones.resize(std::max(zones.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) zones[i] = std::max(zones[i], measured(row[i]).zonesFilled + 1);
    }
    const auto shared = std::make_shared<const std::vector<int>>(std::move(zones));
    for (const auto& row : rows) {
        report.line();
        Report::TableRow cells{.zones = shared, .indent = report.isIndented() ? 1 : 0, .cells = {}};
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            const Cell cell = measured(row[i]);
            report.extend(cell.text, jumps(shared->at(i) - cell.zonesFilled));
            cells.cells.push_back(cell.text);
        }
        report.extend(row.back());
        cells.cells.push_back(onOneLine(row.back()));
        report.asTableRow(std::move(cells));
    }
}

}  // namespace tremio
