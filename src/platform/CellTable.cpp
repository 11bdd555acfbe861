#include "platform/CellTable.h"

namespace tremio {
namespace {

template <typename Controls>
bool showsFirst(const Controls& controls, int count) {
    int index = 0;
    return std::ranges::all_of(controls, [&](const QWidget* control) { return isShown(control) == (index++ < count); });
}

}  // namespace

void CellTable::nameCells() const {
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        for (std::size_t column = 0; column < cells_[row].size(); ++column) {
            nameBy(cells_[row][column], {{rowHeadings_[row]}, {columnHeadings_[column]}});
        }
    }
}

Grid* CellTable::layOut(const Item& corner) const {
    std::vector<Items> lines = {{corner}};
    lines.back().insert(lines.back().end(), columnHeadings_.begin(), columnHeadings_.end());
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        lines.push_back({rowHeadings_[row]});
        lines.back().insert(lines.back().end(), cells_[row].begin(), cells_[row].end());
    }
    return grid(lines);
}

Matrix CellTable::numbers(int rows, int columns) const {
    Matrix block(rows);
    for (int row = 0; row < rows; ++row) block[row] = numbersOf(cells_.at(row), columns);
    return block;
}

void CellTable::clear() const {
    for (const TextBoxes& row : cells_) clearAll(row);
}

void CellTable::showBlock(int rows, int columns) const {
    showFirst(rowHeadings_, rows);
    showFirst(columnHeadings_, columns);
    for (int row = 0; row < std::ssize(cells_); ++row) showFirst(cells_[row], row < rows ? columns : 0);
}

bool CellTable::showsBlock(int rows, int columns) const {
    for (int row = 0; row < std::ssize(cells_); ++row) {
        if (!showsFirst(cells_[row], row < rows ? columns : 0)) return false;
    }
    return showsFirst(rowHeadings_, rows) && showsFirst(columnHeadings_, columns);
}

}  // namespace tremio
