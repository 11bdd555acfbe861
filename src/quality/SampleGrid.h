#pragma once

#include "platform/Form.h"
#include "shell/FileFields.h"

namespace tremio::quality {

inline constexpr int kMostSamples = 45;

/// One of the two columns of cells, with its heading in each group.
struct SampleColumn {
    TextBoxes cells;
    Labels headings;

    // Of the first `count` cells.
    bool holdsNumbers(int count) const { return holdNumbers(cells, count); }
    bool allPositive(int count) const;
    bool staysWithin(int count, double highest) const;  ///< From 0.

    /// Removes the cells at these positions, in ascending order, from the `count` in use: for each, the later cells in
    /// use move up, and the last takes the text of the cell after it.
    void remove(const std::vector<int>& positions, int count) const;
};

/// The table of samples: 45 rows in three groups of 15, side by side where they fit. A row is its number and two cells.
class SampleGrid {
public:
    struct ColumnNames {
        const char* cells;
        const char* headings;
        const char* caption;
    };

    SampleGrid(QWidget* window, const ColumnNames& firstNames, const ColumnNames& secondNames);

    /// A heading for each group.
    static Labels makeHeadings(QWidget* window, const QString& name, const QString& caption);

    /// The table's layout, a grid for each group. `alternatives` take turns with the second column's headings, in their
    /// place.
    QLayout* arrange(const Labels& alternatives = {}) const;

    /// Shows exactly the first `count` rows and the headings of their groups.
    void showRows(int count, bool withSecond) const;
    /// Shows or hides the second cell of the first `count` rows, and leaves the others as they are.
    void showSecondCells(int count, bool shown) const;
    /// The same for these headings, in the groups whose first row is shown.
    void showInGroupsInUse(const Labels& headings, bool shown) const;

    /// Five values for each row, then the headings of each group.
    void describe(FileFields& file, const Labels& alternatives = {}) const;

    const Labels K;
    const Labels Lblk;
    const SampleColumn first;
    const SampleColumn second;
};

}  // namespace tremio::quality
