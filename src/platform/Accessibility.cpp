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

/// A drawn cell, whose value is its text as a text box's is, whether or not anything listens.
class CellDescription : public QAccessibleWidget {
public:
    explicit CellDescription(GridCell* cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? static_cast<const GridCell*>(widget())->text()
                                          : QAccessibleWidget::text(kind);
    }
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
