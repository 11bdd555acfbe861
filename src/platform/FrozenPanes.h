#pragma once

#include <QScrollArea>

namespace tremio {

/// A page that scrolls both ways under a band of headings, which follows it sideways, and beside a band of columns,
/// which follows it up and down; the corner above the columns stays. Each band is as long as the page beside it.
class FrozenPanes : public QScrollArea {
public:
    /// The gap's width parts the columns from the page, its height the headings.
    FrozenPanes(QWidget* page, QWidget* headings, QWidget* columns, QWidget* corner, QSize gap);

    /// Where the page and the bands stand when nothing is scrolled, with the corner at the origin.
    QPoint pageOrigin() const { return {bandWidth(), bandHeight()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Without a frame the focus doesn't show, and a repaint of the whole would repaint every control on the page.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}

private:
    int bandWidth() const { return corner_->width() + gap_.width(); }
    int bandHeight() const { return corner_->height() + gap_.height(); }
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
