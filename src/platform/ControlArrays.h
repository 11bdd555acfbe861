#pragma once

#include <algorithm>
#include <vector>

#include "platform/Controls.h"

// What is made of, asked of or done to a whole row or column of a table.
namespace tremio {

/// "E1(0)".
QString elementName(const QString& array, int index);

/// An array of controls named "name(0)", "name(1)"…; `make(elementName, index)` creates each.
template <typename Make>
auto controlArray(const QString& name, int count, Make make) {
    std::vector<std::invoke_result_t<Make, QString, int>> controls;
    controls.reserve(count);
    for (int index = 0; index < count; ++index) controls.push_back(make(elementName(name, index), index));
    return controls;
}

using TextBoxes = std::vector<TextBox*>;
using GridCells = std::vector<GridCell*>;
using Labels = std::vector<Label*>;

/// An array of empty table cells.
TextBoxes cellArray(QWidget* window, const QString& name, int count, QSize size = kCellSize);
/// The same, drawn until each is first edited, for a table of hundreds.
GridCells gridCellArray(QWidget* window, const QString& name, int count, QSize size);

/// The rows of a table, each an array of cells: those of "C" are named "C1", "C2"…
std::vector<TextBoxes> cellRows(QWidget* window, const QString& name, int rows, int columns, QSize size = kCellSize);

/// An array of table headings. A "%1" in the caption stands for each one's number, from 1. The fields that they head
/// say them by the spoken pattern where there is one, in which "%1" stands for the caption: "Muestra %1" for a caption
/// that shows only a number.
Labels headingArray(QWidget* window, const QString& name, int count, const QString& caption, Bgr color, QSize size,
                    const QString& spoken = {});

TextBoxes withTips(TextBoxes boxes, const QString& tip);

/// Shows the first `count` controls of an array and hides the others.
template <typename Controls>
void showFirst(const Controls& controls, int count) {
    int index = 0;
    for (QWidget* control : controls) control->setVisible(index++ < count);
}

/// Hides the controls of an array from the index `first` on, and leaves the earlier ones as they are.
template <typename Control>
void hideFrom(const std::vector<Control*>& controls, int first) {
    std::for_each(controls.begin() + first, controls.end(), [](Control* control) { control->hide(); });
}

/// Whether the condition holds for each of the first `count` controls of an array.
template <typename Controls, typename Condition>
bool holdsForFirst(const Controls& controls, int count, Condition condition) {
    return std::ranges::all_of(controls.begin(), controls.begin() + count, condition);
}

/// Whether each of the first `count` boxes holds a text (a blank is one), or a number.
bool holdTexts(const TextBoxes& boxes, int count);
bool holdNumbers(const TextBoxes& boxes, int count);

void clearAll(const TextBoxes& boxes);
void setAllEnabled(std::initializer_list<QWidget*> controls, bool enabled);

/// What the first `count` boxes hold, as texts or as their leading numbers.
std::vector<std::string> valuesOf(const TextBoxes& boxes, int count);
std::vector<double> numbersOf(const TextBoxes& boxes, int count);

}  // namespace tremio
