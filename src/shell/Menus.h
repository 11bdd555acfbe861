#pragma once

#include <vector>

#include "shell/Window.h"

namespace tremio {

struct MenuEntry {
    const char* caption;
    const char* icon;
    const char* target;
    const char* name = target;  ///< Of its button.
};

struct Menu {
    const char* name;
    const char* heading;
    const char* parent;
    std::vector<MenuEntry> entries;
    const char* caption = heading;
};

/// The main menu first, then the chapter menus and their sub-menus.
const std::vector<Menu>& menuTree();

void registerMenus(Navigator& navigator);

}  // namespace tremio
