#pragma once

#include "shell/Navigator.h"

namespace tremio::layout {

void registerWindows(Navigator& navigator);

}  // namespace tremio::layout
