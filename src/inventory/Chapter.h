#pragma once

#include "shell/Navigator.h"

namespace tremio::inventory {

void registerWindows(Navigator& navigator);

}  // namespace tremio::inventory
