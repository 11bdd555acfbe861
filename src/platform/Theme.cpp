#include "platform/Theme.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>
#include <array>
#include <cmath>
#include <map>

#include "platform/ApplicationOwned.h"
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

    auto operator<=>(const PanelLook& other) const = default;
};

/// The fonts and panels made so far. They go with the application, as fonts and pixmaps must.
struct Drawn : QObject {
    using QObject::QObject;
    std::map<std::pair<int, QFont::Weight>, QFont> fonts;
    std::map<PanelLook, QPixmap> panels;
};

/// A grid draws the same few panels hundreds of times, and an antialiased outline costs far more than a copy. Only
/// whole pixels on a screen are copied: paper keeps its outlines.
bool copiesPanel(const QPainter& painter, const QRectF& area) {
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.worldTransform().type() <= QTransform::TxTranslate && area.toRect() == area;
}

/// A panel too large to be kept whole, such as a card.
bool isLarge(const QRectF& area) {
    constexpr double kLargestKept = 160 * 32;
    return area.width() * area.height() > kLargestKept;
}

const QPixmap& panelOf(const PanelLook& look);

/// Draws the panel from the corners, edges and inside of a small one of the same look, whose straight edges and
/// inside repeat one pixel. False if the panel is too small to be cut so, or the screen's scale is fractional.
bool drawSliced(QPainter& painter, const QRectF& area, const PanelLook& look) {
    const int corner = static_cast<int>(std::ceil(look.radius + look.borderWidth)) + 1;
    const double scale = look.scale;
    const int smallest = 2 * corner + 1;
    if (scale != std::floor(scale) || look.width < smallest || look.height < smallest) return false;
    if (look.width == smallest && look.height == smallest) return false;  // It is the small one.
    PanelLook small = look;
    small.width = small.height = smallest;
    const QPixmap& cut = panelOf(small);
    // Where each third starts and how long it is, on the panel and on the small one.
    const double left = area.left();
    const double top = area.top();
    const std::array<double, 3> x{left, left + corner, left + look.width - corner};
    const std::array<double, 3> y{top, top + corner, top + look.height - corner};
    const std::array<double, 3> width{double(corner), double(look.width - 2 * corner), double(corner)};
    const std::array<double, 3> height{double(corner), double(look.height - 2 * corner), double(corner)};
    const std::array<double, 3> from{0, double(corner), double(corner + 1)};
    const std::array<double, 3> length{double(corner), 1, double(corner)};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(x[column], y[row], width[column], height[row]);
            if (row == 1 && column == 1 && qAlpha(look.fill) == 255) {
                painter.fillRect(target, QColor::fromRgba(look.fill));
            } else if (!(row == 1 && column == 1 && qAlpha(look.fill) == 0)) {
                const QRectF source(from[column] * scale, from[row] * scale, length[column] * scale,
                                    length[row] * scale);
                painter.drawPixmap(target, cut, source);
            }
        }
    }
    painter.restore();
    return true;
}

/// The whole panel, made once.
const QPixmap& panelOf(const PanelLook& look) {
    std::map<PanelLook, QPixmap>& panels = applicationOwned<Drawn>().panels;
    auto found = panels.find(look);
    if (found != panels.end()) return found->second;
    constexpr std::size_t kMostLooks = 64;
    if (panels.size() >= kMostLooks) panels.clear();
    QPixmap panel(QSizeF(look.width * look.scale, look.height * look.scale).toSize());
    panel.setDevicePixelRatio(look.scale);
    panel.fill(Qt::transparent);
    QPainter onPanel(&panel);
    const QRectF area(0, 0, look.width, look.height);
    if (!drawSliced(onPanel, area, look)) {
        strokePanel(onPanel, area, QColor::fromRgba(look.fill), QColor::fromRgba(look.border), look.radius,
                    look.borderWidth);
    }
    onPanel.end();
    return panels.emplace(look, panel).first->second;
}

}  // namespace

QFont font(int pixelSize, QFont::Weight weight) {
    // Hundreds of cells ask for the same few.
    std::map<std::pair<int, QFont::Weight>, QFont>& made = applicationOwned<Drawn>().fonts;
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
    if (isLarge(area)) {
        if (!drawSliced(painter, area, look)) strokePanel(painter, area, fill, border, radius, borderWidth);
        return;
    }
    painter.drawPixmap(area.topLeft(), panelOf(look));
}

void apply() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(QApplication::palette());
    QApplication::setFont(font());
    QApplication::setWindowIcon(applicationIcon());
}

}  // namespace tremio::theme
