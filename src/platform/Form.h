#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/ControlArrays.h"

// A form is written as nested rows, columns and cards that look like the window.
namespace tremio {

/// A control, a layout or (by default) a space that takes the room left over.
struct Item {
    Item() = default;
    Item(QWidget* control) : widget(control), stretch(0) {}
    Item(QLayout* nested) : layout(nested), stretch(0) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 1;
    Qt::Alignment alignment{};
};

using Items = std::vector<Item>;

inline constexpr int kSpacing = 14;
inline constexpr int kCellSpacing = 4;

/// A space that takes the room left over in its row or column; in a grid, an empty place.
inline Item spring() {
    return {};
}

/// The item takes a share of the room left over in its row or column.
Item grow(Item item, int share = 1);
Item aligned(Item item, Qt::Alignment alignment);

QBoxLayout* row(const Items& items, int spacing = kSpacing);
QBoxLayout* column(const Items& items, int spacing = kSpacing);

void append(QBoxLayout& box, const Items& items);

/// A caption above its control, which it names; several fields side by side under it are numbered.
QBoxLayout* field(Label* caption, Item control);

/// A button, or any control without a caption, in line with the controls of a row of fields.
inline Item field(QWidget* control) {
    return aligned(control, Qt::AlignBottom);
}

/// Rows and columns in line. A row or column whose controls are all hidden takes no room.
class Grid : public QGridLayout {
public:
    explicit Grid(int spacing = kCellSpacing);

    void place(const Item& item, int row, int column, int rowSpan = 1, int columnSpan = 1);
};

Grid* grid(const std::vector<Items>& rows, int spacing = kCellSpacing);

/// Keeps the item at its natural size in the top left corner of the room that it is given.
QBoxLayout* topLeft(const Item& item);

/// A white panel with an optional title. The option buttons of one card exclude each other.
class Card : public QWidget {
public:
    Card(QWidget* window, const QString& name, const QString& title = {});

    Card* holding(const Item& content, int padding = 16);

    /// Where the card has a title, for the names of the fields that it holds.
    Label* title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBoxLayout* column_;
    Label* title_ = nullptr;
};

/// A card with no name or title.
Card* card(const Item& content, int padding = 16);

/// The card of a data window's table: it takes the room left over, and keeps the room that the table needs.
Item tableCard(const Item& table);

/// The controls under `parent` that Tab can reach, in the order in which its layouts hold them: of a group of options,
/// each option, which Tab reaches once it is chosen.
std::vector<QWidget*> tabStops(const QWidget* parent);

}  // namespace tremio
