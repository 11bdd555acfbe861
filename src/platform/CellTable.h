#pragma once

#include "core/Matrix.h"
#include "platform/Form.h"

namespace tremio {

/// A table with a heading for each row and column, of which the top left block is shown. Hidden cells keep their texts.
class CellTable {
public:
    /// Each row is an array of cells; those of the table "C" are named "C1", "C2"…
    template <typename Heading>
    CellTable(QWidget* window, const QString& name, const std::vector<Heading*>& rowHeadings,
              const std::vector<Heading*>& columnHeadings, QSize cellSize = kCellSize)
        : rowHeadings_(rowHeadings.begin(), rowHeadings.end()),
          columnHeadings_(columnHeadings.begin(), columnHeadings.end()),
          cells_(cellRows(window, name, static_cast<int>(rowHeadings.size()), static_cast<int>(columnHeadings.size()),
                          cellSize)) {
        nameCells();
    }

    Grid* layOut(const Item& corner) const;

    /// Both count from 0.
    TextBox* cell(int row, int column) const { return cells_.at(row).at(column); }
    const TextBoxes& row(int index) const { return cells_.at(index); }
    /// The leading numbers of a block's cells.
    Matrix numbers(int rows, int columns) const;
    void clear() const;

    void showBlock(int rows, int columns) const;
    /// Whether exactly the cells and headings of this block are shown.
    bool showsBlock(int rows, int columns) const;

private:
    /// By the headings of its row and column.
    void nameCells() const;

    std::vector<QWidget*> rowHeadings_;
    std::vector<QWidget*> columnHeadings_;
    std::vector<TextBoxes> cells_;
};

}  // namespace tremio
