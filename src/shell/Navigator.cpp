#include "shell/Navigator.h"

#include "shell/Window.h"

namespace tremio {

Navigator::Navigator() = default;
Navigator::~Navigator() = default;

void Navigator::add(const QString& name, Factory create) {
    entries_[name].create = std::move(create);
}

Window& Navigator::window(const QString& name) {
    Entry& entry = entries_.at(name);
    if (!entry.window) {
        entry.window = entry.create();
        entry.window->load();
    }
    return *entry.window;
}

}  // namespace tremio
