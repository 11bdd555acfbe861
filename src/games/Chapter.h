#pragma once

#include "shell/Navigator.h"

namespace tremio::games {

void registerWindows(Navigator& navigator);

}  // namespace tremio::games
