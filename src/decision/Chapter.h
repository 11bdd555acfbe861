#pragma once

#include "shell/Navigator.h"

namespace tremio::decision {

void registerWindows(Navigator& navigator);

}  // namespace tremio::decision
