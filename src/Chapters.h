#pragma once

#include "shell/Navigator.h"

namespace tremio {

/// Registers the menus and every chapter's windows.
void registerChapters(Navigator& navigator);

}  // namespace tremio
