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

/// A row that wraps: the items that don't fit on a line at their minimum widths go on to the next, in their order,
/// and stand at the bottom of their line; an item that grows then takes a line of its own. A line's room goes to its
/// items up to their preferred widths, then to its growing items and springs, or else to its end, or to its start
/// for a row aligned at the right.
class Flow : public QLayout {
public:
    explicit Flow(int spacing = kSpacing, Qt::Alignment lines = Qt::AlignLeft);
    ~Flow() override;

    /// Before the item at `index`, or at the end if it is -1, `gap` pixels after the item before it on its line.
    void insert(int index, const Item& item, int gap);
    void insert(int index, const Item& item) { insert(index, item, spacing()); }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& place) override;
    void invalidate() override;

private:
    struct Entry {
        QLayoutItem* item;
        int stretch;
        int gap;
    };

    /// The items' minimum widths on one line.
    int leastLine() const;
    /// Lays the items out within a width, from the top left corner; gives the height that they take.
    int arrange(const QRect& place, bool placing) const;

    std::vector<Entry> entries_;
    Qt::Alignment lines_;
    mutable std::pair<int, int> lastHeight_{-1, 0};
};

Flow* flow(const Items& items, int spacing = kSpacing);

/// An item of a page's column (see `scrolling`). Where a wider item, such as a large table, makes the page wider than
/// its view, this one keeps the width that the view shows, unless it needs more itself, so that it stays in sight
/// with the page at its left edge. A spring stays as it is.
Item withinSight(const Item& item);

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

/// What a reader calls a field that a grid lays out as a table, read from the grid as it stands: the caption that
/// begins its row (a label, or a box in the first column where a row's name is typed) and the one that heads its
/// column (a label, a field's caption, or a heading box in the first row, where a column's name is typed).
/// Of the captions that take turns at one place, the one shown counts. A heading over several columns numbers them; a
/// field with no caption on its row is numbered down its column. Empty for a field outside a grid.
QString tableName(const QWidget* field);

/// Keeps the item at its natural size in the top left corner of the room that it is given.
QBoxLayout* topLeft(const Item& item);

/// Scrolls a row or a column as one page when it doesn't fit, and follows the focus.
QWidget* scrolling(QBoxLayout* content);

/// Scrolls each page that holds the control, the innermost first, until it shows the whole control, with its
/// captions where they fit beside it. A control too large for the page shows its beginning. A text shows its card
/// where that fits with the page's margins before it, or else its caret.
/// Whatever takes the focus comes into sight so, but for a click, which brings in only what it finds partly hidden.
void bringIntoSight(QWidget& control);
/// Only that part of the control, in its own coordinates: the line of a text that a click points at.
void bringIntoSight(QWidget& control, const QRect& part);

/// Scrolls each page that holds the control one step towards a point beyond its view, as a drag held past its edge
/// does, the step the shorter the farther the point. Returns how long to wait before the next step, or nothing if the
/// point is in sight or no page can go further.
std::optional<int> scrollTowards(const QWidget& control, QPoint globalPoint);

/// The part of the control that the widgets around it leave in sight, in its own coordinates.
QRect shownPart(const QWidget& control);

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
