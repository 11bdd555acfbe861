#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QWidget>

#include "platform/Theme.h"

// How our controls set their colours, fonts and sizes.
namespace tremio {

inline QColor textColorOn(const QColor& background) {
    return theme::isDark(background) ? theme::kSurface : theme::kText;
}

/// The colour of the disabled control stays grey.
inline void setEnabledColor(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = control.palette();
    if (palette.color(QPalette::Active, role) == color && palette.color(QPalette::Inactive, role) == color) return;
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    control.setPalette(palette);
}

inline QFont fontForHeight(int height, QFont::Weight weight) {
    return theme::font(height < theme::kControlHeight ? theme::kTextSize - 1 : theme::kTextSize, weight);
}

/// A control that already has the font, from its parent, is spared the change.
inline void setFontOnce(QWidget& control, const QFont& font) {
    if (control.font() != font) control.setFont(font);
}

inline QSize narrowest(QSize size) {
    return {size.width() * 2 / 3, size.height()};
}

}  // namespace tremio
