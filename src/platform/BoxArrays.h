#pragma once

#include <algorithm>

#include "platform/Controls.h"

// What is asked of, or done to, a whole row or column of a table.
namespace tremio {

inline TextBoxes withTips(TextBoxes boxes, const QString& tip) {
    for (TextBox* box : boxes) box->setToolTip(tip);
    return boxes;
}

/// Whether none of the first `count` boxes is empty. A blank is a text.
inline bool holdTexts(const TextBoxes& boxes, int count) {
    return std::none_of(boxes.begin(), boxes.begin() + count, [](const TextBox* box) { return box->text().isEmpty(); });
}

/// Whether each of the first `count` boxes holds a number.
inline bool holdNumbers(const TextBoxes& boxes, int count) {
    return std::all_of(boxes.begin(), boxes.begin() + count, [](const TextBox* box) { return box->holdsNumber(); });
}

/// Hides the controls of an array from the index `first` on, and leaves the earlier ones as they are.
template <typename Control>
void hideFrom(const std::vector<Control*>& controls, int first) {
    std::for_each(controls.begin() + first, controls.end(), [](Control* control) { control->hide(); });
}

}  // namespace tremio
