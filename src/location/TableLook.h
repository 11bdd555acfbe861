#pragma once

#include "platform/Controls.h"

// What the captions and tables of both techniques look like.
namespace tremio::location {

inline constexpr Bgr kCaptionColor = 0xF3DBD3;
inline constexpr Bgr kNameColor = kBlue;
inline constexpr Bgr kWeightColor = kGreen;
inline constexpr Bgr kBandColor = kSkyBlue;
inline constexpr Bgr kSubheadingColor = kGrey;

inline constexpr QSize kNameSize{260, kSmallCellSize.height()};
inline constexpr QSize kNumberSize{110, kSmallCellSize.height()};

}  // namespace tremio::location
