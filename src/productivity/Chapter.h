#pragma once

#include "shell/Navigator.h"

namespace tremio::productivity {

void registerWindows(Navigator& navigator);

}  // namespace tremio::productivity
