#pragma once

#include "platform/Controls.h"

// What the tables of both techniques look like.
namespace tremio::location {

inline constexpr Bgr kNameColor = 0xC00000;
inline constexpr Bgr kWeightColor = 0x008000;
inline constexpr Bgr kBandColor = 0xCB6A30;
inline constexpr Bgr kSubheadingColor = 0xC0C0C0;

inline constexpr QSize kNameSize{260, kSmallCellSize.height()};
inline constexpr QSize kNumberSize{110, kSmallCellSize.height()};

}  // namespace tremio::location
