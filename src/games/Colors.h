#pragma once

#include "platform/Controls.h"

// The colours of the payoff tables.
namespace tremio::games {

inline constexpr Bgr kRed = 0x0000C0;
inline constexpr Bgr kDarkRed = 0x000080;
inline constexpr Bgr kDarkOrange = 0x0040C0;
inline constexpr Bgr kGreen = 0x008000;
inline constexpr Bgr kBlue = 0xC00000;
inline constexpr Bgr kNavy = 0x800000;
inline constexpr Bgr kYellow = 0x00FFFF;
inline constexpr Bgr kWhite = 0xFFFFFF;

}  // namespace tremio::games
