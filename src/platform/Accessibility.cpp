#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <set>

#include "platform/Controls.h"

namespace tremio {
namespace {

/// The description of a box or a label while nothing listens: its name, role, state and place.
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

/// A drawn cell, described as a text box is, whether or not anything listens: its text is its value, and can be read
/// but not selected. Its box, once made, is described on its own.
class CellDescription : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CellDescription(GridCell* cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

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

private:
    QString shown() const { return static_cast<const GridCell*>(widget())->text(); }
};

/// Since something started listening. The platform may say so before it counts as active.
bool listening = false;

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (auto* const cell = dynamic_cast<GridCell*>(object)) return new CellDescription(cell);
    if (listening || QAccessible::isActive() || !object->isWidgetType()) return nullptr;
    auto* const control = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit")) return new PlainDescription(control, QAccessible::EditableText);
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
