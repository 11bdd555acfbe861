#pragma once

#include "shell/Navigator.h"

namespace tremio::quality {

void registerWindows(Navigator& navigator);

}  // namespace tremio::quality
