#pragma once

#include <QColor>

// The colours of tables and captions.
namespace tremio {

/// A colour as problem files store it: 0xBBGGRR.
using Bgr = int;

inline QColor toColor(Bgr color) {
    return {color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF};
}

/// For the headings of a table that has no colours of its own.
inline constexpr Bgr kColumnHeadingColor = 0x5F3A1E;
inline constexpr Bgr kRowHeadingColor = 0xFCF1E8;

inline constexpr Bgr kWhite = 0xFFFFFF;
inline constexpr Bgr kLightGrey = 0xE0E0E0;
inline constexpr Bgr kGrey = 0xC0C0C0;
inline constexpr Bgr kLightRed = 0xC0C0FF;
inline constexpr Bgr kRed = 0x0000C0;
inline constexpr Bgr kDarkRed = 0x000080;
inline constexpr Bgr kLightOrange = 0xC0E0FF;
inline constexpr Bgr kOrange = 0x0080FF;
inline constexpr Bgr kDarkOrange = 0x0040C0;
inline constexpr Bgr kYellow = 0x00FFFF;
inline constexpr Bgr kLightGreen = 0xC0FFC0;
inline constexpr Bgr kGreen = 0x008000;
inline constexpr Bgr kLightCyan = 0xFFFFC0;
inline constexpr Bgr kLightBlue = 0xFFC0C0;
inline constexpr Bgr kSkyBlue = 0xCB6A30;
inline constexpr Bgr kBlue = 0xC00000;
inline constexpr Bgr kNavy = 0x800000;
inline constexpr Bgr kLightMagenta = 0xFFC0FF;

}  // namespace tremio
