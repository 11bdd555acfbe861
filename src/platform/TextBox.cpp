#include "platform/TextBox.h"

#include <QStyleOptionFrame>
#include <QTextLayout>

#include "core/NumberSyntax.h"
#include "platform/ControlLook.h"

namespace tremio {

TextBox::TextBox(QWidget* window, const QString& name, const QString& text) : QLineEdit(text, window) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTextMargins(5, 0, 5, 0);
}

TextBox* TextBox::withSize(QSize size) {
    size_ = size;
    if (size.height() < theme::kControlHeight) setFontOnce(*this, fontForHeight(size.height(), QFont::Normal));
    return this;
}

TextBox* TextBox::asCell(QSize size) {
    setAlignment(Qt::AlignCenter);
    setTextMargins({});
    return withSize(size);
}

TextBox* TextBox::asHeading(Bgr backColor, QSize size) {
    heading_ = true;
    asCell(size);
    setFontOnce(*this, fontForHeight(size.height(), QFont::Bold));
    setBackColor(backColor);
    setFocusPolicy(Qt::ClickFocus);
    return this;
}

void TextBox::setBackColor(Bgr color) {
    setEnabledColor(*this, QPalette::Base, toColor(color));
    setEnabledColor(*this, QPalette::Text, textColorOn(toColor(color)));
}

void TextBox::setForeColor(Bgr color) {
    setEnabledColor(*this, QPalette::Text, toColor(color));
}

void TextBox::setValue(std::string_view value) {
    // Setting a text lays it out again, even the same one.
    if (const QString text = toQt(value); text != this->text()) setText(text);
    if (cursorPosition() != 0) setCursorPosition(0);  // A text that doesn't fit shows its beginning.
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Left for another control, a text too long for the box shows its beginning again, as `setValue` shows it; left
    // for another window or a menu, it stays as it was. A caret moved where nothing shows would only be read out.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || cursorPosition() == 0) return;
    constexpr int kFrameAndMargins = 8;
    const int room = width() - textMargins().left() - textMargins().right() - kFrameAndMargins;
    if (fontMetrics().horizontalAdvance(text()) > room) setCursorPosition(0);
}

bool TextBox::holdsNumber() const {
    return isNumber(value());
}

double TextBox::number() const {
    return leadingNumber(value());
}

QSize TextBox::minimumSizeHint() const {
    return narrowest(size_);
}

QRect TextBox::characterRect(int offset) const {
    return tremio::characterRect(*this, offset);
}

QRect characterRect(const QLineEdit& box, int offset) {
    // The caret's place tells how far the text is scrolled; the character stands as far from it as their texts differ.
    const QString shown = box.text();
    offset = std::clamp(offset, 0, static_cast<int>(shown.size()));
    const QFontMetrics metrics = box.fontMetrics();
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.center().x() - metrics.horizontalAdvance(shown.left(box.cursorPosition()));
    const QRect character(caretX + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
                          metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    return {box.mapToGlobal(character.topLeft()), character.size()};
}

Qt::Alignment alignmentFor(Qt::Alignment alignment, int textWidth, int roomWidth) {
    if (textWidth <= roomWidth) return alignment;
    return (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}

}  // namespace tremio
