#pragma once

#include "shell/Navigator.h"

namespace tremio::queueing {

void registerWindows(Navigator& navigator);

}  // namespace tremio::queueing
