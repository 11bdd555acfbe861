#include "productivity/ValueList.h"

#include <QFocusEvent>

#include "core/NumberSyntax.h"

namespace tremio::productivity {

ValueList::ValueList(QWidget* window, const QString& name) : ComboBox(window, name, Typing::Allowed) {
    withSize({180, theme::kControlHeight});
    // When editing ends, a combo box would choose the entry that equals its text.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void ValueList::dropChoice() {
    const QString typed = currentText();
    setCurrentIndex(-1);
    setEditText(typed);
}

bool ValueList::holdsNumber() const {
    return isNumber(value());
}

void ValueList::focusInEvent(QFocusEvent* event) {
    const bool returns = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (!returns && entered_) entered_();
    ComboBox::focusInEvent(event);
}

}  // namespace tremio::productivity
