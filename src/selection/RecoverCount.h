#pragma once

#include <algorithm>

#include "platform/ControlArrays.h"

namespace tremio::selection {

/// For a file that recorded no count: chooses the number of boxes that it shows, or else the first entry.
inline void recoverCount(ComboBox* list, const TextBoxes& boxes) {
    if (list->position() >= 0) return;
    list->choose(std::max(0, list->findText(QString::number(std::ranges::count_if(boxes, isShown)))));
}

}  // namespace tremio::selection
