#pragma once

#include <algorithm>

#include "platform/Controls.h"

namespace tremio::selection {

/// The count that the list's text names, if it is exactly one of the entries; otherwise 0.
inline int countIn(const ComboBox* list) {
    return list->itemText(list->position()).toInt();
}

/// For a file that recorded no count: chooses the number of boxes that it shows, or else the first entry.
inline void recoverCount(ComboBox* list, const TextBoxes& boxes) {
    if (list->position() >= 0) return;
    list->choose(std::max(0, list->findText(QString::number(std::ranges::count_if(boxes, isShown)))));
}

}  // namespace tremio::selection
