#pragma once

#include <QScrollArea>
#include <vector>

namespace tremio {

/// A page that scrolls both ways under a band of headings, which follows it sideways, and beside a band of columns,
/// which follows it up and down; the corner above the columns stays. Each band is as long as the page beside it. The
/// wheel scrolls the page wherever the pointer is. The panes take no focus of their own: what they hold does.
class FrozenPanes : public QScrollArea {
public:
    /// The gap's width parts the columns from the page, its height the headings.
    FrozenPanes(QWidget* page, QWidget* headings, QWidget* columns, QWidget* corner, QSize gap);

    /// Where the page and the bands stand when nothing is scrolled, with the corner at the origin.
    QPoint pageOrigin() const { return {bandWidth(), bandHeight()}; }

    /// The parts in the order that they are read: the corner, the headings, the columns, then the page and the scroll
    /// bars.
    std::vector<QWidget*> readingOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Qt's scroll area would then show only the caret of a box, and 50 pixels round it.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    int bandWidth() const { return corner_->width() + gap_.width(); }
    int bandHeight() const { return corner_->height() + gap_.height(); }
    /// The bands' views, the corner and the blanks beside the scroll bars: all of the panes but the page and the bars.
    bool isBeside(const QObject* watched) const;
    void placeBands();
    void showFocused(QWidget* focused);

    QWidget* const headings_;
    QWidget* const columns_;
    QWidget* const corner_;
    QWidget* const headingsView_;
    QWidget* const columnsView_;
    /// The scroll bars run beside the page only.
    QWidget* const besideHorizontalBar_ = new QWidget;
    QWidget* const besideVerticalBar_ = new QWidget;
    const QSize gap_;
};

}  // namespace tremio
