#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tremio {

/// Where a report goes: most differ a little between the two.
enum class Medium { Screen, Paper };

/// The width of a print zone, in units of the font's size.
inline constexpr double kPrintZoneEms = 6.4;

/// Moves to the start of the next print zone, `count` times.
struct Jumps {
    int count;
};

constexpr Jumps jumps(int count) {
    return {count};
}

inline constexpr Jumps jump{1};

/// The lines of a worked report. A line is made of texts and jumps; a number is first given one of the forms of
/// NumberText.h. In the stored line a jump is a tab.
class Report {
public:
    /// A line that is a row of a table, with its cells: paper can narrow a column that leaves no room for the others.
    struct TableRow {
        std::shared_ptr<const std::vector<int>> zones;  ///< Each column's print zones, shared by the table's rows.
        int indent = 0;                                 ///< The zones before the first column.
        std::vector<std::string> cells;
    };

    struct Line {
        std::string text;
        bool startsPage = false;
        std::optional<TableRow> row{};
    };

    /// Nearly every report starts its lines in the second print zone; this one starts them at the margin.
    static Report unindented();

    /// A line that starts where this report's lines do.
    template <typename... Items>
    Report& line(const Items&... items) {
        return lineAtMargin(indent_, items...);
    }

    template <typename... Items>
    Report& lineAtMargin(const Items&... items) {
        startLine();
        return extend(items...);
    }

    /// Adds to the last line, for a row that is written in a loop.
    template <typename... Items>
    Report& extend(const Items&... items) {
        (add(items), ...);
        return *this;
    }

    /// `count` lines that hold only `filler`.
    Report& blanks(int count, std::string_view filler = " ");
    Report& blanksAtMargin(int count, std::string_view filler);

    /// `length` underscores and two blanks.
    Report& rule(int length);

    /// A rule and a line of two blanks.
    Report& divider(int ruleLength);

    /// "Solución al problema:  " with the title, and a divider.
    Report& titleBlock(std::string_view title, int ruleLength);

    /// The usual top of a printout: five blank lines, the heading one zone further in, four blank lines.
    Report& techniqueHeading(std::string_view heading);

    /// Marks the last line as a row of a table.
    Report& asTableRow(TableRow row);

    /// On paper, the next line starts a page.
    Report& newPage();

    bool isIndented() const { return indent_.count > 0; }
    const std::vector<Line>& lines() const { return lines_; }

    /// All the lines, with a line feed between them.
    std::string text() const;

private:
    void startLine();
    void add(std::string_view text);
    void add(Jumps jumps);

    std::vector<Line> lines_;
    Jumps indent_ = jump;
    bool pagePending_ = false;
};

}  // namespace tremio
