#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextBoundaryFinder>
#include <set>

#include "platform/Controls.h"
#include "platform/FrozenPanes.h"
#include "platform/LineChart.h"
#include "platform/TableName.h"
#include "platform/Teller.h"

namespace tremio {

QAccessibleInterface* focusedObject() {
    QWidget* const keys = QApplication::focusWidget();
    QAccessibleInterface* focused = keys ? QAccessible::queryAccessibleInterface(keys) : nullptr;
    // A part that stands for a widget stands for nothing in its turn; the bound only guards against a loop.
    for (int step = 0; focused && step < 2; ++step) {
        QAccessibleInterface* const part = focused->focusChild();
        if (!part || part == focused) break;
        focused = part;
    }
    return focused;
}

namespace {

/// A control of ours, which reports the focus only if it is the one focused object.
class Description : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = focusedObject() == this;
        return state;
    }
};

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

/// A span of a text, from its first offset to the one after its last.
struct Span {
    int start = 0;
    int end = 0;
};

bool isLineBreak(QChar character) {
    return character == u'\n' || character == u'\r' || character == QChar::ParagraphSeparator ||
           character == QChar::LineSeparator;
}

bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.isSpace(); });
}

/// The pieces between the boundaries that Qt finds in the text.
std::vector<Span> segmentsOf(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    std::vector<Span> segments;
    QTextBoundaryFinder boundaries(type, text);
    for (int start = 0, end = 0; start < text.size(); start = end) {
        end = static_cast<int>(boundaries.toNextBoundary());
        if (end <= start) end = static_cast<int>(text.size());
        segments.push_back({start, end});
    }
    return segments;
}

/// The items of a kind, in order, as a report's text finds them: a character's item at the end of the text is the
/// empty one there; a word leaves out the blanks after it, and a sentence or a line the line break after it.
std::vector<Span> itemsOf(const QString& text, QAccessible::TextBoundaryType kind) {
    const int length = static_cast<int>(text.size());
    std::vector<Span> items;
    switch (kind) {
        case QAccessible::CharBoundary:
            items = segmentsOf(text, QTextBoundaryFinder::Grapheme);
            items.push_back({length, length});
            break;
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary:
            for (Span segment : segmentsOf(text, kind == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                                   : QTextBoundaryFinder::Sentence)) {
                const auto lineEnd =
                    std::find_if(text.begin() + segment.start, text.begin() + segment.end, isLineBreak);
                segment.end = static_cast<int>(lineEnd - text.begin());
                if (kind == QAccessible::WordBoundary) {
                    while (segment.end > segment.start && text[segment.end - 1].isSpace()) --segment.end;
                }
                if (!isBlank(QStringView(text).sliced(segment.start, segment.end - segment.start))) {
                    items.push_back(segment);
                }
            }
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            for (int start = 0;; ++start) {
                const auto end = std::find_if(text.begin() + start, text.end(), isLineBreak);
                items.push_back({start, static_cast<int>(end - text.begin())});
                if (end == text.end()) break;
                start = items.back().end;
            }
            break;
        case QAccessible::NoBoundary: items.push_back({0, length}); break;
    }
    return items;
}

/// A text's answers to a reader's questions about its characters, words, sentences, lines and paragraphs, at, before
/// and after an offset, its end included. An offset in the blanks after an item, or at the end of the text, is in
/// that item; one before the first, in the first. Qt's own answers for a text that isn't a document loop for good at
/// the end of the text.
class TextOfItems : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                             int* endOffset) const override {
        return answer(offset, kind, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                         int* endOffset) const override {
        return answer(offset, kind, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                            int* endOffset) const override {
        return answer(offset, kind, 1, startOffset, endOffset);
    }
    /// The text has no attributes of its own, so it is one run.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    /// The item at the offset, or the one `step` items away from it, or an empty span at the text's start or end.
    QString answer(int offset, QAccessible::TextBoundaryType kind, int step, int* startOffset, int* endOffset) const {
        const QString all = text(0, characterCount());
        const int length = static_cast<int>(all.size());
        // As Qt's own texts take them: the end, and the caret.
        if (offset == -1) offset = length;
        if (offset == -2) offset = cursorPosition();
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > length) return {};
        const std::vector<Span> items = itemsOf(all, kind);
        const auto after =
            std::find_if(items.begin(), items.end(), [offset](Span item) { return item.start > offset; });
        const std::ptrdiff_t at = std::max<std::ptrdiff_t>(after - items.begin() - 1, 0);
        const std::ptrdiff_t wanted = at + step;
        if (items.empty() || wanted < 0 || wanted >= std::ssize(items)) {
            *startOffset = *endOffset = step < 0 ? 0 : step > 0 ? length : offset;
            return {};
        }
        *startOffset = items[wanted].start;
        *endOffset = items[wanted].end;
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
};

/// A control whose children, to a reader, are the widgets that `parts` lists, in that order.
class Assembly : public Description {
public:
    using Description::Description;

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

/// The text of a line, which can be read and selected: a box's, or a list's where its text can be typed. A list
/// whose text can't be typed reads the entry that it shows, with its caret at the entry's start.
class LineText : public TextOfItems {
public:
    QString text(int startOffset, int endOffset) const override {
        return whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }
    int cursorPosition() const override { return line() ? line()->cursorPosition() : 0; }
    void setCursorPosition(int position) override {
        if (QLineEdit* const box = line()) box->setCursorPosition(position);
    }
    int selectionCount() const override { return line() && line()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !selectionCount()) return;
        *startOffset = line()->selectionStart();
        *endOffset = *startOffset + line()->selectionLength();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (QLineEdit* const box = line(); box && selectionIndex == 0) box->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (QLineEdit* const box = line(); box && selectionIndex == 0) {
            box->setSelection(startOffset, endOffset - startOffset);
        }
    }
    QRect characterRect(int offset) const override { return line() ? tremio::characterRect(*line(), offset) : QRect(); }
    int offsetAtPoint(const QPoint& point) const override {
        return line() ? line()->cursorPositionAt(line()->mapFromGlobal(point)) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        if (QLineEdit* const box = line()) {
            box->setCursorPosition(endIndex);
            box->setCursorPosition(startIndex);
        }
    }

protected:
    /// The box that holds the text, if there is one.
    virtual QLineEdit* line() const = 0;
    /// The text shown where there is no box.
    virtual QString shownWithoutLine() const { return {}; }

private:
    QString whole() const { return line() ? line()->text() : shownWithoutLine(); }
};

/// A line of text that can be read, selected and edited, its text its value.
class LineDescription : public Description, public LineText, public QAccessibleEditableTextInterface {
public:
    explicit LineDescription(QLineEdit* box) : Description(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = Description::state();
        state.readOnly = box().isReadOnly();
        state.editable = !box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box().text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        if (!box().isReadOnly()) box().setText(text);
    }
    using LineText::text;

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (box().isReadOnly()) return;
        box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
        box().setCursorPosition(startOffset + static_cast<int>(text.size()));
    }

protected:
    QLineEdit& box() const { return *static_cast<QLineEdit*>(widget()); }
    QLineEdit* line() const override { return &box(); }
};

/// A text box, named by its captions.
class BoxDescription : public LineDescription {
public:
    explicit BoxDescription(TextBox* box) : LineDescription(box) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOf(*this, *static_cast<const TextBox*>(widget()));
        return LineDescription::text(kind);
    }
};

/// The box of a list whose text can be typed: a part of the list, which reads its text and tells of its typing as
/// its own, so that a reader meets one list and hears its name once. The box has no name of its own: a reader would
/// say it for the list's value where nothing is typed.
class TypingDescription : public LineDescription {
public:
    using LineDescription::LineDescription;

    QAccessible::State state() const override {
        QAccessible::State state = LineDescription::state();
        state.focusable = state.focused = false;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QString() : LineDescription::text(kind);
    }
    using LineDescription::text;
};

/// A drawn cell, described as a text box is, whether or not anything listens: named by its captions, its text its
/// value, which can be read and edited. A reader that focuses it or places its caret gets its box. Once made, the box
/// is the text, described on its own, and the cell only an unnamed part of the page that holds it.
class CellDescription : public Description, public TextOfItems, public QAccessibleEditableTextInterface {
public:
    explicit CellDescription(GridCell* cell) : Description(cell, QAccessible::EditableText) {}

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
        QAccessible::State state = Description::state();
        if (cell().madeEditor()) {
            state.focusable = false;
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

/// A list: named by its caption, and its value, the entry that it shows or the text typed in it, read as its text. It
/// is the focused object while it takes the keys, also where its text is typed in its box.
class ListDescription : public Assembly, public LineText {
public:
    explicit ListDescription(ComboBox* list) : Assembly(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = Description::state();
        state.expandable = true;
        state.expanded = popup() && popup()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = list().isEditable();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOf(*this, list());
        return kind == QAccessible::Value ? list().currentText() : QAccessibleWidget::text(kind);
    }
    using LineText::text;
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        if (const int entry = list().findText(text); entry >= 0) list().choose(entry);
    }

    int cursorPosition() const override { return replacing_ ? characterCount() : LineText::cursorPosition(); }
    /// Tells that the entry shown was replaced: the caret passes over it, as the text is put at its start, which a
    /// reader reads as a move to the line that is now there. A reader hears of one move of a caret at a time, the
    /// last that it is told of.
    void tellReplaced(void (*tell)(QAccessibleEvent* event)) {
        const QScopedValueRollback replacing(replacing_, true);
        QAccessibleTextCursorEvent passed(this, characterCount());
        tell(&passed);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) return list().showPopup();
        QAccessibleWidget::doAction(actionName);
    }

private:
    ComboBox& list() const { return *static_cast<ComboBox*>(widget()); }
    QLineEdit* line() const override { return list().lineEdit(); }
    QString shownWithoutLine() const override { return list().currentText(); }
    QAbstractItemView* popup() const { return list().findChild<QAbstractItemView*>(); }
    /// The entries, made only once the list has first been opened, and the box where a count can be typed.
    std::vector<QWidget*> parts() const override {
        std::vector<QWidget*> all;
        if (QAbstractItemView* const entries = popup()) all.push_back(entries);
        if (QLineEdit* const typed = list().lineEdit()) all.push_back(typed);
        return all;
    }

    bool replacing_ = false;
};

/// The list whose drop-down the view is, if it is one.
QComboBox* listOpenedAs(const QListView& view) {
    for (QWidget* holder = view.parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* const list = qobject_cast<QComboBox*>(holder)) return list->view() == &view ? list : nullptr;
    }
    return nullptr;
}

/// An entry of a list of entries, named by its text. While the list takes the keys, its current entry stands for it.
class EntryDescription : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EntryDescription(QListView* view, int row) : view_(view), row_(row) {}

    bool isValid() const override { return view_ && view_->model() && row_ < rowsOf(*view_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) return index().data(Qt::DisplayRole).toString();
        if (kind == QAccessible::Description) return index().data(Qt::ToolTipRole).toString();
        return {};
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect drawn = view_->visualRect(index());
        return {view_->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = state.selectable = true;
        state.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index());
        state.focused = focusedObject() == this;
        state.invisible = !view_->isVisible() || !view_->visualRect(index()).intersects(view_->viewport()->rect());
        state.disabled = !(index().flags() & Qt::ItemIsEnabled);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == toggleAction() && isValid()) view_->setCurrentIndex(index());
    }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

    bool isOf(const QListView& view) const { return view_ == &view; }
    int row() const { return row_; }
    static int rowsOf(const QListView& view) { return view.model()->rowCount(view.rootIndex()); }

private:
    QModelIndex index() const { return view_->model()->index(row_, view_->modelColumn(), view_->rootIndex()); }

    QPointer<QListView> view_;
    const int row_;
};

/// A list of entries, shown in a window or dropped down from a list: named by its captions or by that list. While it
/// takes the keys, its current entry stands for it, as the keys move through it, so that a reader says which entry
/// it is on. Qt would report the current entry focused wherever the focus is, and the list beside it.
class EntriesDescription : public Description {
public:
    explicit EntriesDescription(QListView* view) : Description(view, QAccessible::List) {}
    ~EntriesDescription() override {
        for (const QAccessible::Id entry : entries_) {
            if (entry) QAccessible::deleteAccessibleInterface(entry);
        }
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return Description::text(kind);
        if (const auto* named = dynamic_cast<const NamedField*>(&view())) return nameOf(*this, *named);
        if (QComboBox* const list = listOpenedAs(view())) {
            return QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        }
        return Description::text(kind);
    }
    /// A drop-down is a part of its list.
    QAccessibleInterface* parent() const override {
        if (QComboBox* const list = listOpenedAs(view())) return QAccessible::queryAccessibleInterface(list);
        return Description::parent();
    }

    int childCount() const override { return view().model() ? EntryDescription::rowsOf(view()) : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (std::ssize(entries_) <= index) entries_.resize(index + 1);
        QAccessible::Id& entry = entries_[index];
        if (!entry) entry = QAccessible::registerAccessibleInterface(new EntryDescription(&view(), index));
        return QAccessible::accessibleInterface(entry);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* const entry = dynamic_cast<const EntryDescription*>(child);
        return entry && entry->isOf(view()) ? entry->row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex hit = view().indexAt(view().viewport()->mapFromGlobal(QPoint(x, y)));
        return hit.isValid() ? child(hit.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view().currentIndex();
        if (!view().hasFocus() || !current.isValid()) return Description::focusChild();
        return child(current.row());
    }

private:
    QListView& view() const { return *static_cast<QListView*>(widget()); }

    /// Made as a reader first asks for them, each with its row.
    mutable std::vector<QAccessible::Id> entries_;
};

/// A check box or an option, which can be checked.
class ChoiceDescription : public Description {
public:
    ChoiceDescription(QAbstractButton* button, QAccessible::Role role) : Description(button, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = Description::state();
        state.checkable = true;
        state.checked = button().isChecked();
        state.pressed = button().isDown();
        return state;
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& actionName) override {
        if (actionName != toggleAction() && actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
        if (button().isEnabled()) button().click();
    }

protected:
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

/// A check box, named by its captions.
class CheckDescription : public ChoiceDescription {
public:
    explicit CheckDescription(CheckBox* box) : ChoiceDescription(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return nameOf(*this, static_cast<const CheckBox&>(button()));
        return QAccessibleWidget::text(kind);
    }
};

/// An option, named by its caption or by the label beside it. That label is not also given as what labels it: a
/// reader would take it for the caption of the option's group and say it twice.
class OptionDescription : public ChoiceDescription {
public:
    explicit OptionDescription(QRadioButton* option) : ChoiceDescription(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString caption = spokenLine(QString(button().text()).remove(u'&'));
        return caption.isEmpty() ? spokenLine(QAccessibleWidget::text(kind)) : caption;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match & ~QAccessible::Relation(QAccessible::Label));
    }
};

/// A chart, named by its title; its description says what a sighted student reads off it.
class ChartDescription : public Description {
public:
    explicit ChartDescription(LineChart* chart) : Description(chart, QAccessible::Chart) {}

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
    // Described as they are made, before they are ours.
    if (className == QLatin1String("QListWidget") || className == QLatin1String("QComboBoxListView")) {
        return new EntriesDescription(static_cast<QListView*>(control));
    }
    // Described as it is made, before the list takes it. Any other line, such as a dialog's, answers as ours do.
    if (className == QLatin1String("QLineEdit")) {
        auto* const line = static_cast<QLineEdit*>(control);
        if (dynamic_cast<ComboBox*>(control->parentWidget())) return new TypingDescription(line);
        return new LineDescription(line);
    }
    if (className == QLatin1String("QCheckBox")) {
        if (auto* const box = dynamic_cast<CheckBox*>(control)) return new CheckDescription(box);
    }
    if (className == QLatin1String("QRadioButton")) return new OptionDescription(static_cast<QRadioButton*>(control));
    // A panel, or a page's viewport, whose focus the page holds, described before it is given to the page; or a
    // window of ours, which Qt would take for a plain panel.
    if (className == QLatin1String("QWidget")) {
        return new Description(control, control->isWindow() ? QAccessible::Window : QAccessible::Client);
    }
    // A dialog's row of buttons, whose focus its default button holds: Qt would report both focused.
    if (className == QLatin1String("QDialogButtonBox")) return new Description(control, QAccessible::Grouping);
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
        startTellingReader();
        const std::set<PlainDescription*> plain = PlainDescription::made();
        for (PlainDescription* description : plain) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(description));
        }
    }
};

}  // namespace

bool isOurs(const QAccessibleInterface& description) {
    return dynamic_cast<const Description*>(&description) || dynamic_cast<const EntryDescription*>(&description);
}

bool tellEntryReplaced(QAccessibleInterface& description, void (*tell)(QAccessibleEvent* event)) {
    auto* const list = dynamic_cast<ListDescription*>(&description);
    if (!list) return false;
    // Where its text is typed, the box tells of it.
    if (!static_cast<ComboBox*>(list->object())->lineEdit()) list->tellReplaced(tell);
    return true;
}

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
