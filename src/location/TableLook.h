#pragma once

#include "platform/Controls.h"

// What the captions and tables of both techniques look like.
namespace tremio::location {

inline constexpr Bgr kSlateBlue = 0x70402E;
inline constexpr Bgr kNameColor = kBlue;
inline constexpr Bgr kWeightColor = kGreen;
inline constexpr Bgr kBandColor = kSkyBlue;
inline constexpr Bgr kSubheadingColor = kGrey;

inline Label* tinted(Label* caption) {
    return caption->withBackColor(0xF3DBD3)->withForeColor(kNavy);
}

}  // namespace tremio::location
