#include "platform/Theme.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <map>
#include <tuple>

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

struct PanelLook {
    int width;
    int height;
    QRgb fill;
    QRgb border;
    double radius;
    double borderWidth;
    double scale;

    auto operator<=>(const PanelLook& other) const {
        return std::tie(width, height, fill, border, radius, borderWidth, scale) <=>
               std::tie(other.width, other.height, other.fill, other.border, other.radius, other.borderWidth,
                        other.scale);
    }
    bool operator==(const PanelLook& other) const = default;
};

/// The fonts and panels made so far. They go with the application, as fonts and pixmaps must.
struct Drawn : QObject {
    using QObject::QObject;
    std::map<std::pair<int, QFont::Weight>, QFont> fonts;
    std::map<PanelLook, QPixmap> panels;
};

Drawn& drawn() {
    static QPointer<Drawn> made;
    if (!made) made = new Drawn(qApp);
    return *made;
}

/// A grid draws the same few panels hundreds of times, and an antialiased outline costs far more than a copy. Only
/// whole pixels on a screen are copied: paper keeps its outlines.
bool copiesPanel(const QPainter& painter, const QRectF& area) {
    constexpr double kLargestCopied = 160 * 32;
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.worldTransform().type() <= QTransform::TxTranslate && area.toRect() == area &&
           area.width() * area.height() <= kLargestCopied;
}

}  // namespace

QFont font(int pixelSize, QFont::Weight weight) {
    // Hundreds of cells ask for the same few.
    std::map<std::pair<int, QFont::Weight>, QFont>& made = drawn().fonts;
    auto found = made.find({pixelSize, weight});
    if (found != made.end()) return found->second;
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return made.emplace(std::pair(pixelSize, weight), font).first->second;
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
    const PanelLook look{static_cast<int>(area.width()),
                         static_cast<int>(area.height()),
                         fill.rgba(),
                         border.rgba(),
                         radius,
                         borderWidth,
                         painter.device() ? painter.device()->devicePixelRatio() : 1};
    std::map<PanelLook, QPixmap>& panels = drawn().panels;
    auto found = panels.find(look);
    if (found == panels.end()) {
        constexpr std::size_t kMostLooks = 64;
        if (panels.size() >= kMostLooks) panels.clear();
        QPixmap panel((area.size() * look.scale).toSize());
        panel.setDevicePixelRatio(look.scale);
        panel.fill(Qt::transparent);
        QPainter onPanel(&panel);
        strokePanel(onPanel, QRectF(QPointF(), area.size()), fill, border, radius, borderWidth);
        onPanel.end();
        found = panels.emplace(look, panel).first;
    }
    painter.drawPixmap(area.topLeft(), found->second);
}

void apply() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(QApplication::palette());
    QApplication::setFont(font());
    QApplication::setWindowIcon(applicationIcon());
}

}  // namespace tremio::theme
