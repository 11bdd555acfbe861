#pragma once

#include "shell/Navigator.h"

namespace tremio::selection {

void registerWindows(Navigator& navigator);

}  // namespace tremio::selection
