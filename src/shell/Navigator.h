#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace tremio {

class Window;

/// Owns the windows. Each exists once: it is created when first needed, and from then on only shown and hidden, so
/// that it keeps what was typed in it.
class Navigator {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    Navigator();
    ~Navigator();

    void add(const QString& name, Factory create);

    /// Registers window classes, each under its `kName`.
    template <typename... Windows>
    void add() {
        (add(Windows::kName, [this] { return std::make_unique<Windows>(*this); }), ...);
    }

    Window& window(const QString& name);

    template <typename Wanted>
    Wanted& window() {
        return dynamic_cast<Wanted&>(window(Wanted::kName));
    }

private:
    struct Entry {
        Factory create;
        std::unique_ptr<Window> window;
    };

    std::map<QString, Entry> entries_;
};

}  // namespace tremio
