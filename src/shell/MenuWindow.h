#pragma once

#include "shell/Menus.h"
#include "shell/Window.h"

namespace tremio {

/// One menu of the tree, as large captioned buttons.
class MenuWindow : public Window {
public:
    MenuWindow(Navigator& navigator, const Menu& menu);
};

}  // namespace tremio
