#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <set>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/FrozenPanes.h"
#include "platform/LineChart.h"

namespace tremio {
namespace {

/// The name that the control's captions give it, or the table that it stands in, or else the one that Qt would give
/// it, as one line.
QString nameOf(const QAccessibleWidget& description, const NamedField& field) {
    if (QString spoken = field.spokenName().text(); !spoken.isEmpty()) return spoken;
    if (QString inTable = tableName(static_cast<const QWidget*>(description.object())); !inTable.isEmpty())
        return inTable;
    return spokenLine(description.QAccessibleWidget::text(QAccessible::Name));
}

/// The description of a label while nothing listens: its name, role, state and place.
class PlainDescription : public QAccessibleWidget {
public:
    PlainDescription(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {
        made().insert(this);
    }
    ~PlainDescription() override { made().erase(this); }

    static std::set<PlainDescription*>& made() {
        // Outlives the descriptions that Qt deletes as the program ends.
        static auto* const descriptions = new std::set<PlainDescription*>;
        return *descriptions;
    }
};

/// A text that can be read but not selected or changed.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString shown() const = 0;

    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    int selectionCount() const override { return 0; }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

/// A control whose children, to a reader, are the widgets that `parts` lists, in that order.
class Assembly : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> all = parts();
        return index >= 0 && index < std::ssize(all) ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> all = parts();
        const auto found = std::find(all.begin(), all.end(), child ? child->object() : nullptr);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

protected:
    virtual std::vector<QWidget*> parts() const = 0;
};

/// A text box: named by its captions, its text its value, which can be read, selected and edited.
class BoxDescription : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit BoxDescription(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box().isReadOnly();
        state.editable = !box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOf(*this, box());
        if (kind == QAccessible::Value) return box().text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        if (!box().isReadOnly()) box().setText(text);
    }

    QString text(int startOffset, int endOffset) const override {
        return box().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box().text().size()); }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box().hasSelectedText()) return;
        *startOffset = box().selectionStart();
        *endOffset = *startOffset + box().selectionLength();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) box().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) box().setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override { return box().characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return box().cursorPositionAt(box().mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box().setCursorPosition(endIndex);
        box().setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (box().isReadOnly()) return;
        box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
        box().setCursorPosition(startOffset + static_cast<int>(text.size()));
    }

private:
    TextBox& box() const { return *static_cast<TextBox*>(widget()); }
};

/// A drawn cell, described as a text box is, whether or not anything listens: named by its captions, its text its
/// value, which can be read and edited. A reader that focuses it or places its caret gets its box. Once made, the box
/// is the text, described on its own, and the cell only an unnamed part of the page that holds it.
class CellDescription : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit CellDescription(GridCell* cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (!cell().madeEditor() && type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (!cell().madeEditor() && type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override {
        return cell().madeEditor() ? QAccessible::Client : QAccessible::EditableText;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (cell().madeEditor()) {
            // The box has the focus, which Qt counts for the cell as well.
            state.focusable = state.focused = false;
        } else {
            state.editable = state.selectableText = true;
        }
        return state;
    }
    QAccessibleInterface* focusChild() const override {
        TextBox* const box = cell().madeEditor();
        return box && box->hasFocus() ? QAccessible::queryAccessibleInterface(box) : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name && kind != QAccessible::Value) return QAccessibleWidget::text(kind);
        if (cell().madeEditor()) return {};
        return kind == QAccessible::Name ? nameOf(*this, cell()) : cell().text();
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        if (!cell().madeEditor()) cell().setText(text);
    }

    QStringList actionNames() const override {
        return cell().madeEditor() ? QStringList() : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        // The focus is set where it lands, on the box, which the cell then passes it to.
        if (actionName == setFocusAction()) cell().editor();
        QAccessibleWidget::doAction(actionName);
    }

    QString text(int startOffset, int endOffset) const override {
        return cell().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(cell().text().size()); }
    // Until it is focused the cell has no caret and no selection; one that is set is set in its box.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int position) override { cell().editor().setCursorPosition(position); }
    int selectionCount() const override { return 0; }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) cell().editor().setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override { return cell().characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return cell().offsetAt(point); }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        cell().setText(cell().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    GridCell& cell() const { return *static_cast<GridCell*>(widget()); }
};

/// A page with frozen headings and columns, whose parts are read and hit in their order: the headings before the
/// columns, the page and its scroll bars. Qt's description of a scroll area would leave out all but the page and the
/// bars.
class PanesDescription : public Assembly {
public:
    explicit PanesDescription(FrozenPanes* panes) : Assembly(panes, QAccessible::Client) {}

private:
    std::vector<QWidget*> parts() const override { return static_cast<const FrozenPanes*>(widget())->readingOrder(); }
};

/// A list: named by its caption, and its value, the entry that it shows, read as its text.
class ListDescription : public Assembly, public ReadOnlyText {
public:
    explicit ListDescription(ComboBox* list) : Assembly(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = popup() && popup()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = list().isEditable();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOf(*this, list());
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        if (const int entry = list().findText(text); entry >= 0) list().choose(entry);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) return list().showPopup();
        QAccessibleWidget::doAction(actionName);
    }

private:
    ComboBox& list() const { return *static_cast<ComboBox*>(widget()); }
    QString shown() const override { return list().currentText(); }
    QAbstractItemView* popup() const { return list().findChild<QAbstractItemView*>(); }
    /// The entries, made only once the list has first been opened, and the box where a count can be typed.
    std::vector<QWidget*> parts() const override {
        std::vector<QWidget*> all;
        if (QAbstractItemView* const entries = popup()) all.push_back(entries);
        if (QLineEdit* const typed = list().lineEdit()) all.push_back(typed);
        return all;
    }
};

/// A check box, named by its captions.
class CheckDescription : public QAccessibleWidget {
public:
    explicit CheckDescription(CheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box().isChecked();
        state.pressed = box().isDown();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOf(*this, box());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& actionName) override {
        if (actionName != toggleAction() && actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
        if (box().isEnabled()) box().click();
    }

private:
    CheckBox& box() const { return *static_cast<CheckBox*>(widget()); }
};

/// A chart, named by its title; its description says what a sighted student reads off it.
class ChartDescription : public QAccessibleWidget {
public:
    explicit ChartDescription(LineChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        const auto& chart = *static_cast<const LineChart*>(widget());
        if (kind == QAccessible::Name) return chart.title();
        if (kind == QAccessible::Description) return chart.summary();
        return QAccessibleWidget::text(kind);
    }
};

/// Since something started listening. The platform may say so before it counts as active.
bool listening = false;

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* const control = static_cast<QWidget*>(object);
    if (auto* const box = dynamic_cast<TextBox*>(control)) return new BoxDescription(box);
    if (auto* const cell = dynamic_cast<GridCell*>(control)) return new CellDescription(cell);
    if (auto* const panes = dynamic_cast<FrozenPanes*>(control)) return new PanesDescription(panes);
    if (auto* const list = dynamic_cast<ComboBox*>(control)) return new ListDescription(list);
    if (auto* const chart = dynamic_cast<LineChart*>(control)) return new ChartDescription(chart);
    if (className == QLatin1String("QCheckBox")) {
        if (auto* const box = dynamic_cast<CheckBox*>(control)) return new CheckDescription(box);
    }
    // A window of ours, which Qt would take for a plain panel.
    if (className == QLatin1String("QWidget") && control->isWindow()) {
        return new QAccessibleWidget(control, QAccessible::Window);
    }
    if (listening || QAccessible::isActive()) return nullptr;
    if (className == QLatin1String("QLabel")) return new PlainDescription(control, QAccessible::StaticText);
    return nullptr;
}

/// Drops the plain descriptions as soon as something listens, so that each control is described afresh in full.
class Listener : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        listening = active;
        if (!active) return;
        const std::set<PlainDescription*> plain = PlainDescription::made();
        for (PlainDescription* description : plain) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(description));
        }
    }
};

}  // namespace

void describeControlsOnDemand() {
    static Listener listener;
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        QAccessible::installActivationObserver(&listener);
        return true;
    }();
    (void)installed;
}

}  // namespace tremio
