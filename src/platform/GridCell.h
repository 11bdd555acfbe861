#pragma once

#include <QTextLayout>
#include <optional>

#include "platform/TextBox.h"

namespace tremio {

/// A centred table cell that looks like a `TextBox` cell and takes typing as one, for tables of hundreds of cells: a
/// text box costs many times a plain control to make and to fill, so the cell only draws its text until it is first
/// needed. It makes its box, with its text, before the focus reaches it: on a click, when Tab, Backtab or its window's
/// activation would give it the focus next, or when a reader asks to focus it or to place its caret. From then on the
/// box stands over it and takes the focus for it, and a reader meets the box in its place.
class GridCell : public QWidget, public NamedField {
public:
    GridCell(QWidget* window, const QString& name, QSize size);

    QString text() const { return editor_ ? editor_->text() : text_; }
    void setText(const QString& text);
    std::string value() const { return text().toStdString(); }
    /// Like `TextBox::setValue`: a text too long for the cell shows its beginning.
    void setValue(std::string_view value) { setText(toQt(value)); }
    Qt::Alignment alignment() const { return Qt::AlignCenter; }

    /// The box that takes the typing, made at the first call. It has the cell's spoken name.
    TextBox& editor();
    /// The box, if it has been made.
    TextBox* madeEditor() const { return editor_; }

    /// Like `TextBox::characterRect`, where the cell draws the character, and the offset of the character that a point
    /// of the screen falls on, -1 outside the cell.
    QRect characterRect(int offset) const;
    int offsetAt(QPoint point) const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Gives the box the focus before it stands in for the cell, which would focus it for no reason.
    void makeEditor(std::optional<Qt::FocusReason> focus = {});
    /// Where a box would lay its line out, within its frame.
    QRect textContents() const;
    /// Lays the text out in one line as a box does, and gives the point where the line is drawn.
    QPointF layOutText(QTextLayout& layout, const QRect& contents) const;

    QSize size_;
    QString text_;
    TextBox* editor_ = nullptr;
};

}  // namespace tremio
