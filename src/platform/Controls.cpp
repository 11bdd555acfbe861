#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include "core/NumberSyntax.h"
#include "platform/ApplicationOwned.h"
#include "platform/ControlLook.h"
#include "platform/Page.h"

namespace tremio {
namespace {

/// Lent to a list's edit box while the list takes it, so that the list doesn't build a completer of its own to be
/// thrown away; `QComboBox::setEditable` would also build the drop-down, which waits for its first use.
QCompleter* noCompleter() {
    return &applicationOwned<QCompleter>();
}

/// The box that takes a control's typing, if it has one.
QLineEdit* typingBox(QWidget* control) {
    if (const auto* cell = dynamic_cast<const GridCell*>(control)) return cell->madeEditor();
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

/// Selects a box's text as its control's window is next activated, if the control then has the window's focus: a text
/// selected while another window, such as a message, stands in front would be read ahead of its own window.
class SelectedOnActivation : public QObject {
public:
    SelectedOnActivation(QWidget& control, QLineEdit& box) : QObject(&control), control_(&control), box_(&box) {
        control.window()->installEventFilter(this);
    }

    /// Drops the selection that waits for the control's window.
    static void cancel(QWidget& control) {
        const QObjectList children = control.children();
        for (QObject* child : children) {
            if (dynamic_cast<SelectedOnActivation*>(child)) delete child;
        }
    }

    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        window->removeEventFilter(this);
        if (box_ && control_->window()->focusWidget() == control_) box_->selectAll();
        deleteLater();
        return false;
    }

private:
    QWidget* control_;
    QPointer<QLineEdit> box_;
};

}  // namespace

void moveFocusTo(QWidget* control) {
    if (auto* const cell = dynamic_cast<GridCell*>(control)) control = &cell->editor();
    while (control->focusProxy()) control = control->focusProxy();
    QWidget* const window = control->window();
    QWidget* const before = window->focusWidget();
    control->setFocus(Qt::OtherFocusReason);
    if (window->focusWidget() != control) return;
    // A window that isn't active only notes where its focus is, and tells no control: the box that had it would keep
    // its selection, and the activation that brings the focus here would select nothing.
    if (QLineEdit* const box = before && before != control ? typingBox(before) : nullptr) box->deselect();
    if (QLineEdit* const box = typingBox(control)) {
        const QWidget* const inFront = QApplication::activeModalWidget();
        SelectedOnActivation::cancel(*control);
        if (QApplication::activeWindow() == window && (!inFront || inFront == window)) {
            box->selectAll();
        } else {
            new SelectedOnActivation(*control, *box);
        }
    }
    // It may have had the focus already, where the page had been scrolled away from it.
    bringIntoSight(*control);
}

ComboBox::ComboBox(QWidget* window, const QString& name, Typing typing, const QStringList& entries)
    : QComboBox(window) {
    setObjectName(name);
    if (typing == Typing::Allowed) {
        auto* const edit = new QLineEdit(this);
        edit->setCompleter(noCompleter());
        setLineEdit(edit);
        setCompleter(nullptr);
    }
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(15);
    addItems(entries);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &ComboBox::react);
}

ComboBox* ComboBox::withSize(QSize size) {
    size_ = size;
    setFontOnce(*this, fontForHeight(size.height(), QFont::Normal));
    return this;
}

void ComboBox::showEntry(int position) {
    setCurrentIndex(position);
    if (isEditable()) setEditText(itemText(position));
}

void ComboBox::choose(int position) {
    showEntry(position);
    react();
}

int ComboBox::position() const {
    return findText(currentText());
}

double ComboBox::number() const {
    return leadingNumber(value());
}

QSize ComboBox::sizeHint() const {
    return size_;
}

QSize ComboBox::minimumSizeHint() const {
    return size_;
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // The keys that pick an entry of a closed list; where the text can be typed, Home and End move in it instead.
    const int key = event->key();
    const bool picks = !(event->modifiers() & Qt::AltModifier) &&
                       (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                        (!isEditable() && (key == Qt::Key_Home || key == Qt::Key_End)));
    const QScopedValueRollback choosing(choosing_, picks);
    // Qt keeps the entry last picked under a text typed since: the arrows go on from the entry that the text names.
    if (picks && isEditable()) {
        if (const int typed = entryNamed(); typed >= 0 && typed != currentIndex()) setCurrentIndex(typed);
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    // Scrolling a form must not change the lists that pass under the pointer.
    if (!hasFocus()) return event->ignore();
    const QScopedValueRollback choosing(choosing_, true);
    QComboBox::wheelEvent(event);
}

void ComboBox::changeEvent(QEvent* event) {
    // A list would build its drop-down only to give it the font, which the drop-down takes anyway when it is built.
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) return QWidget::changeEvent(event);
    QComboBox::changeEvent(event);
}

void ComboBox::react() const {
    if (reaction_) reaction_();
}

CountList::CountList(QWidget* window, const QString& name, int first, int last)
    : ComboBox(window, name, Typing::Allowed, countEntries(first, last)), first_(first) {}

std::optional<int> CountList::spelled() const {
    return parseWhole(value(), first_, first_ + count() - 1);
}

int CountList::spelledCount() const {
    return spelled().value_or(0);
}

int CountList::entryNamed() const {
    const std::optional<int> count = spelled();
    return count ? *count - first_ : -1;
}

QStringList countEntries(int first, int last) {
    QStringList entries;
    for (int count = first; count <= last; ++count) entries << QString::number(count);
    return entries;
}

OptionButton::OptionButton(QWidget* window, const QString& name, const QString& caption)
    : QRadioButton(caption, window) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
        settleTabStop();
        if (chosen) react();
    });
}

bool OptionButton::event(QEvent* event) {
    const bool handled = QRadioButton::event(event);
    // Where the group or the options that Tab can enter change.
    switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::EnabledChange: settleTabStop(); break;
        default: break;
    }
    return handled;
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    // An option that takes the focus from here leaves Tab only itself again, as it comes in.
    settleTabStop();
}

void OptionButton::settleTabStop() const {
    if (!parentWidget() || !autoExclusive()) return;
    // The group as Qt's own exclusion finds it.
    QList<QAbstractButton*> group = parentWidget()->findChildren<QAbstractButton*>();
    group.removeIf([](const QAbstractButton* option) { return !option->autoExclusive() || option->group(); });
    const auto enterable = [](const QAbstractButton* option) {
        return option->isChecked() && option->isEnabled() && !option->isHidden();
    };
    const bool chosen = std::ranges::any_of(group, enterable);
    for (QAbstractButton* option : group) {
        const int policy = option->focusPolicy();
        option->setFocusPolicy(static_cast<Qt::FocusPolicy>(!chosen || enterable(option) ? policy | Qt::TabFocus
                                                                                         : policy & ~Qt::TabFocus));
    }
}

void OptionButton::choose() {
    if (isChecked()) return react();
    setChecked(true);
}

void OptionButton::react() const {
    if (reaction_) reaction_();
}

CheckBox::CheckBox(QWidget* window, const QString& name) : QCheckBox(window) {
    setObjectName(name);
}

ListBox::ListBox(QWidget* window, const QString& name, const QStringList& entries) : QListWidget(window) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setViewportMargins(3, 2, 3, 2);
    addItems(entries);
}

QSize ListBox::sizeHint() const {
    return QSize(kCellSize.width(), count() * sizeHintForRow(0) + 2 * frameWidth()).grownBy(viewportMargins());
}

}  // namespace tremio
