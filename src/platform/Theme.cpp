#include "platform/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QToolTip>

#include "platform/Icons.h"
#include "platform/Style.h"

namespace tremio::theme {
namespace {

QPalette lightPalette() {
    QPalette palette(kSurface, kBackground);
    palette.setColor(QPalette::Base, kSurface);
    palette.setColor(QPalette::AlternateBase, kBackground);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, kSurface);
    palette.setColor(QPalette::ToolTipBase, kSurface);
    palette.setColor(QPalette::ToolTipText, kText);
    palette.setColor(QPalette::PlaceholderText, kDisabledText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kText);
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    for (const auto role : {QPalette::Base, QPalette::Button}) {
        palette.setColor(QPalette::Disabled, role, kDisabledSurface);
    }
    return palette;
}

}  // namespace

QFont font(int pixelSize, QFont::Weight weight) {
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont reportFont(int pixelSize) {
    QFont report = font(pixelSize);
    report.setHintingPreference(QFont::PreferNoHinting);
    report.setKerning(false);
    return report;
}

void drawPanel(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border, double radius,
               double borderWidth) {
    const double inset = borderWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void apply() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(QApplication::palette());
    QApplication::setFont(font());
    QApplication::setWindowIcon(applicationIcon());
}

}  // namespace tremio::theme
