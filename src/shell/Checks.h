#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace tremio {

struct Fault {
    std::string message;
    QWidget* focus = nullptr;  ///< Where the focus goes after the message; it stays if there is none.
};

/// A command's checks, listed in their order. Only the first that fails counts. Every condition is still evaluated,
/// so return early (`if (checks.fault())`) before one that is only safe after the earlier ones.
class Checks {
public:
    Checks& require(bool holds, std::string_view message, QWidget* focus = nullptr) {
        if (!holds && !fault_) fault_ = Fault{std::string(message), focus};
        return *this;
    }

    const std::optional<Fault>& fault() const { return fault_; }

private:
    std::optional<Fault> fault_;
};

}  // namespace tremio
