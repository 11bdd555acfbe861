#pragma once

#include "shell/Navigator.h"

namespace tremio::location {

void registerWindows(Navigator& navigator);

}  // namespace tremio::location
