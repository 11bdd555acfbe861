#include "platform/Theme.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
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

void strokePanel(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border, double radius,
                 double borderWidth) {
    const double inset = borderWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

/// A grid draws the same few panels hundreds of times, and an antialiased outline costs far more than a copy. Only
/// whole pixels on a screen are copied: paper keeps its outlines.
bool copiesPanel(const QPainter& painter, const QRectF& area) {
    constexpr double kLargestCopied = 320 * 64;
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.worldTransform().type() <= QTransform::TxTranslate && area.toRect() == area &&
           area.width() * area.height() <= kLargestCopied;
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
    if (!copiesPanel(painter, area)) return strokePanel(painter, area, fill, border, radius, borderWidth);
    const double scale = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const QString key = QString("panel %1 %2 %3 %4 %5 %6 %7")
                            .arg(area.width())
                            .arg(area.height())
                            .arg(fill.rgba())
                            .arg(border.rgba())
                            .arg(radius)
                            .arg(borderWidth)
                            .arg(scale);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap((area.size() * scale).toSize());
        panel.setDevicePixelRatio(scale);
        panel.fill(Qt::transparent);
        QPainter onPanel(&panel);
        strokePanel(onPanel, QRectF(QPointF(), area.size()), fill, border, radius, borderWidth);
        onPanel.end();
        QPixmapCache::insert(key, panel);
    }
    painter.drawPixmap(area.topLeft(), panel);
}

void apply() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(QApplication::palette());
    QApplication::setFont(font());
    QApplication::setWindowIcon(applicationIcon());
}

}  // namespace tremio::theme
