#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "platform/Colors.h"
#include "platform/Field.h"

namespace tremio {

/// A box where a value is typed, named by its captions.
class TextBox : public QLineEdit, public NamedField {
public:
    TextBox(QWidget* window, const QString& name, const QString& text = {});

    TextBox* withSize(QSize size);
    /// Centred, for a table.
    TextBox* asCell(QSize size = kCellSize);
    /// A table heading that can be typed over: bold on a colour, and outside the keyboard order.
    TextBox* asHeading(Bgr backColor, QSize size = kCellSize);
    bool isHeading() const { return heading_; }

    /// The text turns white on a dark colour.
    void setBackColor(Bgr color);
    void setForeColor(Bgr color);

    std::string value() const { return text().toStdString(); }
    void setValue(std::string_view value);

    bool holdsNumber() const;
    /// The number that the text begins with, or 0.
    double number() const;

    /// Where the character at `offset` is drawn, on the screen.
    QRect characterRect(int offset) const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize size_ = kFieldSize;
    bool heading_ = false;
};

/// Where the character at `offset` of any box, such as a list's, is drawn on the screen.
QRect characterRect(const QLineEdit& box, int offset);

/// Where a text stands in a room: as the alignment asks where it fits, and from its beginning where it doesn't, as a
/// box shows a long text that doesn't have the focus, on the screen and on paper alike.
Qt::Alignment alignmentFor(Qt::Alignment alignment, int textWidth, int roomWidth);

}  // namespace tremio
