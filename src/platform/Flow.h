#pragma once

#include "platform/Form.h"

// A row of a form that wraps its items onto further lines where the room is short.
namespace tremio {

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

}  // namespace tremio
