#pragma once

#include "shell/Navigator.h"

namespace tremio::mrp {

void registerWindows(Navigator& navigator);

}  // namespace tremio::mrp
