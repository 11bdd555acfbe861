#pragma once

#include <QString>

class QWidget;

// What a reader calls the fields of a table, from the captions around them as the table is laid out.
namespace tremio {

/// What a reader calls a field that a grid lays out as a table, read from the grid as it stands: the caption that
/// begins its row (a label, or a box in the first column where a row's name is typed) and the one that heads its
/// column (a label, a field's caption, or a heading box in the first row, where a column's name is typed).
/// Of the captions that take turns at one place, the one shown counts. A heading over several columns numbers them; a
/// field with no caption on its row is numbered down its column. Empty for a field outside a grid.
QString tableName(const QWidget* field);

}  // namespace tremio
