#pragma once

#include "platform/Controls.h"

namespace tremio::productivity {

/// An edit box over a list of stored values. Only picking a value chooses it: typing an equal one doesn't.
class ValueList : public ComboBox {
public:
    ValueList(QWidget* window, const QString& name);

    /// Runs when the focus comes from another control, not when it returns from the drop-down or from another window.
    void onEntered(std::function<void()> reaction) { entered_ = std::move(reaction); }

    /// Leaves no value chosen, and the edit box as it is.
    void dropChoice();

    bool holdsNumber() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<void()> entered_;
};

}  // namespace tremio::productivity
