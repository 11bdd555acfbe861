#pragma once

#include <QColor>
#include <QFont>

class QPainter;

namespace tremio::theme {

inline constexpr QColor kBand{0x1E, 0x3A, 0x5F};
inline constexpr QColor kAccent{0x16, 0x68, 0xC7};
inline constexpr QColor kAccentTint{0xE8, 0xF1, 0xFC};
inline constexpr QColor kBackground{0xF3, 0xF5, 0xF9};
inline constexpr QColor kSurface{0xFF, 0xFF, 0xFF};
inline constexpr QColor kDisabledSurface{0xEE, 0xF0, 0xF4};
inline constexpr QColor kHairline{0xD9, 0xDE, 0xE7};
inline constexpr QColor kOutline{0xBF, 0xC7, 0xD4};
inline constexpr QColor kText{0x1B, 0x24, 0x33};
inline constexpr QColor kMutedText{0x4A, 0x57, 0x6B};
inline constexpr QColor kDisabledText{0x8E, 0x98, 0xA8};

inline constexpr int kTextSize = 14;
inline constexpr int kSmallTextSize = 12;
inline constexpr int kControlHeight = 30;
inline constexpr int kFrameButtonHeight = 36;

/// Whether text on this colour must be white.
inline bool isDark(const QColor& color) {
    return color.alpha() > 0 && qGray(color.rgb()) < 128;
}

QFont font(int pixelSize = kTextSize, QFont::Weight weight = QFont::Normal);

/// Arial's metrics, unhinted and unkerned: the reports' columns were laid out for them.
QFont reportFont(int pixelSize);

/// A rounded rectangle whose border lies just inside `area`.
void drawPanel(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border, double radius,
               double borderWidth = 1);

/// Gives the application its light look, whatever the desktop's.
void apply();

}  // namespace tremio::theme
