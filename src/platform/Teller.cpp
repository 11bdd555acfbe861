#include "platform/Teller.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include "platform/ApplicationOwned.h"
#include "platform/Controls.h"

namespace tremio {
namespace {

/// The widget that an event tells of: its object, or for a part without one, such as a list's entry, the widget
/// that holds the part.
QWidget* widgetOf(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object) {
        QAccessibleInterface* part = event->accessibleInterface();
        for (int step = 0; part && !part->object() && step < 4; ++step) part = part->parent();
        object = part ? part->object() : nullptr;
    }
    return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

/// The list whose text the box takes, if it is a list's box.
ComboBox* listTypedIn(QWidget* box) {
    auto* const list = box ? dynamic_cast<ComboBox*>(box->parentWidget()) : nullptr;
    return list && list->lineEdit() == box ? list : nullptr;
}

/// Whether a reader may know the window: it has been shown since something listened. What changes in a window that no
/// reader has met, as it is set up before it is first shown, is read as it stands when the reader first meets it.
bool isKnown(QWidget* window) {
    static constexpr char kKnown[] = "tremio.knownToReader";
    if (window->isVisible()) {
        if (!window->property(kKnown).isValid()) window->setProperty(kKnown, true);
        return true;
    }
    return window->property(kKnown).isValid();
}

/// The same event, told of another object: a list's box tells of its typing as the list.
void passOnAs(QAccessibleEvent* event, QAccessibleInterface* as, void (*passOn)(QAccessibleEvent*)) {
    // Each of these kinds tells where the caret stands.
    const auto caret = [event] { return static_cast<const QAccessibleTextCursorEvent*>(event)->cursorPosition(); };
    const auto tell = [&](auto&& told) {
        told.setCursorPosition(caret());
        passOn(&told);
    };
    switch (event->type()) {
        case QAccessible::TextCaretMoved: return tell(QAccessibleTextCursorEvent(as, caret()));
        case QAccessible::TextSelectionChanged: {
            const auto* const selection = static_cast<const QAccessibleTextSelectionEvent*>(event);
            return tell(QAccessibleTextSelectionEvent(as, selection->selectionStart(), selection->selectionEnd()));
        }
        case QAccessible::TextInserted: {
            const auto* const inserted = static_cast<const QAccessibleTextInsertEvent*>(event);
            return tell(QAccessibleTextInsertEvent(as, inserted->changePosition(), inserted->textInserted()));
        }
        case QAccessible::TextRemoved: {
            const auto* const removed = static_cast<const QAccessibleTextRemoveEvent*>(event);
            return tell(QAccessibleTextRemoveEvent(as, removed->changePosition(), removed->textRemoved()));
        }
        case QAccessible::TextUpdated: {
            const auto* const updated = static_cast<const QAccessibleTextUpdateEvent*>(event);
            return tell(QAccessibleTextUpdateEvent(as, updated->changePosition(), updated->textRemoved(),
                                                   updated->textInserted()));
        }
        default: {
            QAccessibleEvent told(as, event->type());
            return passOn(&told);
        }
    }
}

/// Where what a reader is told goes: the platform, or a test.
void (*channel)(QAccessibleEvent*) = nullptr;

/// Tells a reader what it needs, once:
/// - each new focus, as the focused object. Qt tells of the widget that takes the keys, even where a part stands for
///   it, and of a list that takes the keys after the entry that it has just made current.
/// - the caret, the selection and the changes of a text only once the reader has been told that it has the focus.
///   Qt tells of a box's caret as the box takes the focus, before the focus itself: a reader would take the focus for
///   a move in a text that it knows already, and name nothing. A list's box tells of its typing as the list.
/// - a list's new choice as a move of its caret over the new entry, which a reader reads as the line that the arrow
///   moved to; where the list's text is typed in a box, as the box's text replaced.
/// - nothing of a window that the reader has never met, and no control shown or hidden with its window. A window
///   is set up before it is shown, and a reader that meets it reads it as it is.
/// Other values and texts are read as they stand when a reader comes to them.
class Teller : public QObject {
public:
    explicit Teller(QObject* application) : QObject(application) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*before*/, QWidget* now) {
            if (now != keys_) told_ = 0;
        });
        teller = this;
        QAccessible::installUpdateHandler(&tell);
    }
    ~Teller() override {
        QAccessible::installUpdateHandler(nullptr);
        teller = nullptr;
    }

private:
    static void tell(QAccessibleEvent* event) {
        if (!teller) return passOn(event);
        QWidget* const widget = widgetOf(event);
        switch (event->type()) {
            case QAccessible::Focus: return teller->tellFocus(event);
            case QAccessible::ValueChanged: return teller->tellValue(event);
            case QAccessible::TextCaretMoved:
            case QAccessible::TextSelectionChanged:
            case QAccessible::TextInserted:
            case QAccessible::TextRemoved:
            case QAccessible::TextUpdated:
            case QAccessible::TextAttributeChanged:
            case QAccessible::TextColumnChanged: return teller->tellOfText(event, widget);
            case QAccessible::ObjectShow:
            case QAccessible::ObjectHide:
                if (widget && !widget->isWindow() && !widget->window()->testAttribute(Qt::WA_Mapped)) return;
                break;
            default:
                if (widget && !isKnown(widget->window())) return;
                break;
        }
        passOn(event);
    }

    void tellFocus(QAccessibleEvent* event) {
        QWidget* const keys = QApplication::focusWidget();
        const bool ofKeys = keys && event->object() == keys;
        QAccessibleInterface* const focused = ofKeys ? focusedObject() : event->accessibleInterface();
        // Qt also tells of the entry that a list makes current before the list takes the keys.
        if (!focused || (isOurs(*focused) && !focused->state().focused)) return;
        const QAccessible::Id id = QAccessible::uniqueId(focused);
        if (id == told_ && keys == keys_) return;
        told_ = id;
        keys_ = keys;
        if (!ofKeys) return passOn(event);
        QAccessibleEvent told(focused, QAccessible::Focus);
        passOn(&told);
    }

    void tellOfText(QAccessibleEvent* event, QWidget* widget) {
        ComboBox* const list = listTypedIn(widget);
        if (!list) {
            if (isTold(event->accessibleInterface())) passOn(event);
            return;
        }
        QAccessibleInterface* const described = QAccessible::queryAccessibleInterface(list);
        if (!isTold(described)) return;
        if (!list->isChoosing()) return passOnAs(event, described, &passOn);
        // The entry picked replaces the text, which the box tells as its own, as a reader says an entry that an arrow
        // brings; the caret and the selection that go with it would make it say the entry again.
        const QAccessible::Event type = event->type();
        if (type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated) {
            passOn(event);
        }
    }

    void tellValue(QAccessibleEvent* event) {
        QAccessibleInterface* const described = event->accessibleInterface();
        if (!isTold(described)) return;
        // Of a list, Qt would tell a change of its name, of which a reader says nothing.
        if (!tellEntryReplaced(*described, &passOn)) passOn(event);
    }

    /// Whether the reader has been told that the object has the focus, and it still has.
    bool isTold(QAccessibleInterface* described) const {
        return described && told_ && QAccessible::uniqueId(described) == told_ && QApplication::focusWidget() == keys_;
    }

    /// To the platform, which gets no events while a handler is installed.
    static void passOn(QAccessibleEvent* event) {
        if (channel) return channel(event);
        const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(ours);
    }

    static inline Teller* teller = nullptr;
    QAccessible::Id told_ = 0;
    QPointer<QWidget> keys_;
};

}  // namespace

void startTellingReader() {
    applicationOwned<Teller>();
}

void tellReaderThrough(void (*tell)(QAccessibleEvent* event)) {
    channel = tell;
    // Whatever listens there is told as a reader is.
    if (tell) startTellingReader();
}

}  // namespace tremio
