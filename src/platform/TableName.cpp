#include "platform/TableName.h"

#include <QGridLayout>

#include "platform/Controls.h"

namespace tremio {
namespace {

/// The grid, anywhere in the layouts of the field's parent, that holds the field itself, and where.
struct Place {
    const QGridLayout* grid = nullptr;
    int row = 0;
    int column = 0;
};

Place placeIn(const QLayout* layout, const QWidget* field) {
    if (!layout) return {};
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        if (const int index = grid->indexOf(field); index >= 0) {
            Place place{grid};
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(index, &place.row, &place.column, &rowSpan, &columnSpan);
            return place;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (const Place found = placeIn(layout->itemAt(i)->layout(), field); found.grid) return found;
    }
    return {};
}

/// What stands at a place of a grid, laid there or spanning it, and the columns that it spans. Of the controls that
/// take turns at one place, the one shown.
struct Occupant {
    QLayoutItem* item = nullptr;
    int firstColumn = 0;
    int columnSpan = 1;

    QWidget* widget() const { return item ? item->widget() : nullptr; }
    bool covers(int column) const { return item && column >= firstColumn && column < firstColumn + columnSpan; }
};

Occupant occupantAt(const QGridLayout& grid, int row, int column) {
    Occupant found;
    for (int i = 0; i < grid.count(); ++i) {
        int top = 0;
        int left = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid.getItemPosition(i, &top, &left, &rowSpan, &columnSpan);
        if (row < top || row >= top + rowSpan || column < left || column >= left + columnSpan) continue;
        const Occupant here{grid.itemAt(i), left, columnSpan};
        if (!here.widget() || isShown(here.widget())) return here;
        if (!found.item) found = here;
    }
    return found;
}

bool isField(const QWidget* control) {
    return dynamic_cast<const NamedField*>(control) != nullptr;
}

/// The first label of a nested layout, such as the caption of a field.
const QLabel* firstLabelIn(const QLayout* layout) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* const item = layout->itemAt(i);
        if (const auto* label = qobject_cast<const QLabel*>(item->widget())) return label;
        if (const QLabel* nested = firstLabelIn(item->layout())) return nested;
    }
    return nullptr;
}

/// A label, or the caption of a field laid out in its place.
const QWidget* captionOf(const Occupant& occupant) {
    if (!occupant.item) return nullptr;
    if (qobject_cast<const QLabel*>(occupant.widget())) return occupant.widget();
    return firstLabelIn(occupant.item->layout());
}

/// What a reader calls a box where a row's or a column's name is typed: its text, or if it holds none, the box's own
/// name.
QString nameOfBox(const QWidget* box) {
    if (QString text = spokenText(box); !text.isEmpty()) return text;
    if (QString own = dynamic_cast<const NamedField*>(box)->spokenName().text(); !own.isEmpty()) return own;
    return tableName(box);
}

}  // namespace

QString tableName(const QWidget* field) {
    const Place place = placeIn(field->parentWidget() ? field->parentWidget()->layout() : nullptr, field);
    if (!place.grid) return {};
    const QGridLayout& grid = *place.grid;

    // The label that heads the column, the caption of a field above it, or a heading box in the first row, where a
    // column's name is typed.
    QString columnCaption;
    Occupant heading;
    int above = 0;
    for (int row = place.row - 1; row >= 0 && !heading.item; --row) {
        const Occupant over = occupantAt(grid, row, place.column);
        if (const QWidget* caption = captionOf(over)) {
            heading = over;
            columnCaption = spokenText(caption);
            // A heading over several columns numbers them.
            if (over.columnSpan > 1) columnCaption += ' ' + QString::number(place.column - over.firstColumn + 1);
        } else if (const auto* box = dynamic_cast<const TextBox*>(over.widget()); row == 0 && box && box->isHeading()) {
            heading = over;
            columnCaption = nameOfBox(over.widget());
        } else {
            above += isField(over.widget()) ? 1 : 0;
        }
    }
    int below = 0;
    for (int row = place.row + 1; row < grid.rowCount(); ++row) {
        below += isField(occupantAt(grid, row, place.column).widget()) ? 1 : 0;
    }

    // The label that begins the row, or a box in the first column where a row's name is typed; a box under the same
    // heading as the field holds a value as the field does.
    QString rowCaption;
    for (int column = place.column - 1; column >= 0 && rowCaption.isEmpty(); --column) {
        const QWidget* const before = occupantAt(grid, place.row, column).widget();
        if (qobject_cast<const QLabel*>(before)) rowCaption = spokenText(before);
        if (column == 0 && isField(before) && !heading.covers(0)) rowCaption = nameOfBox(before);
    }

    if (rowCaption.isEmpty() && above + below > 0) {
        return (columnCaption + ' ' + QString::number(above + 1)).trimmed();
    }
    if (rowCaption.isEmpty() || columnCaption.isEmpty()) return rowCaption + columnCaption;
    return rowCaption + ", " + columnCaption;
}

}  // namespace tremio
