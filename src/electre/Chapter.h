#pragma once

#include "shell/Navigator.h"

namespace tremio::electre {

void registerWindows(Navigator& navigator);

}  // namespace tremio::electre
