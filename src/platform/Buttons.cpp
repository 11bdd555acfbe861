#include "platform/Buttons.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/Icons.h"
#include "platform/Theme.h"

namespace tremio {
namespace {

constexpr int kIconSize = 20;
constexpr int kPadding = 14;
constexpr int kGap = 7;

constexpr int kTileHeight = 84;
constexpr int kTileBadge = 52;
constexpr int kTileTextLeft = 86;
constexpr int kTileTextRight = 48;

QRectF squareAround(const QPointF& centre, double side) {
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

}  // namespace

Button::Button(QWidget* window, const QString& name, const QString& caption, std::function<void()> onClick)
    : QPushButton(caption, window) {
    setObjectName(name);
    // The runs of blanks that mark where a caption may break are one blank to a reader too.
    if (caption.contains(QLatin1String("  "))) setAccessibleName(caption.simplified());
    connect(this, &QPushButton::clicked, this, std::move(onClick));
}

void Button::setBackColor(Bgr color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Button, toColor(color));
    colors.setColor(QPalette::ButtonText, theme::kSurface);
    setPalette(colors);
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QPushButton::keyPressEvent(event);
    if (!event->isAutoRepeat()) click();
}

void Button::hideEvent(QHideEvent* event) {
    // A window that goes away under the pointer never hears it leave, and would come back with this button lit.
    setAttribute(Qt::WA_UnderMouse, false);
    QPushButton::hideEvent(event);
}

PictureButton::PictureButton(QWidget* window, const QString& name, Look look, QString icon, const QString& caption,
                             std::function<void()> onClick)
    : Button(window, name, caption, std::move(onClick)), look_(look), icon_(std::move(icon)) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    if (look != Look::Tile) setToolTip(caption);
    if (look == Look::Tile) setFont(theme::font(17, QFont::Bold));
    if (look == Look::Primary) setFont(theme::font(theme::kTextSize, QFont::Bold));
}

QSize PictureButton::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    if (look_ == Look::Band) return {theme::kFrameButtonHeight, theme::kFrameButtonHeight};
    if (look_ == Look::Tile) return {kTileTextLeft + textWidth / 2 + kTileTextRight * 2, kTileHeight};
    return {kPadding + kIconSize + kGap + textWidth + kPadding, theme::kFrameButtonHeight};
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (look_ == Look::Band) return paintOnBand(painter);
    if (look_ == Look::Tile) return paintTile(painter);
    paintCaptioned(painter);
}

QColor PictureButton::shaded(const QColor& resting, const QColor& hovered) const {
    if (isDown()) return hovered.darker(110);
    return underMouse() ? hovered : resting;
}

void PictureButton::paintOnBand(QPainter& painter) const {
    const QColor fill = shaded(theme::kBand, theme::kBand.lighter(145));
    theme::drawPanel(painter, rect(), fill, hasFocus() ? theme::kSurface : fill, 6, 2);
    drawIcon(painter, icon_, squareAround(QRectF(rect()).center(), kIconSize), theme::kSurface);
}

void PictureButton::paintCaptioned(QPainter& painter) const {
    const bool primary = look_ == Look::Primary;
    if (primary) {
        const QColor fill = shaded(theme::kAccent, theme::kAccent.darker(115));
        theme::drawPanel(painter, rect(), fill, fill, 6);
        if (hasFocus()) theme::drawPanel(painter, rect().adjusted(2, 2, -2, -2), fill, theme::kSurface, 4, 2);
    } else {
        theme::drawPanel(painter, rect(), shaded(theme::kSurface, theme::kAccentTint),
                         hasFocus() ? theme::kAccent : theme::kOutline, 6, hasFocus() ? 2 : 1);
    }

    const bool iconFirst = look_ != Look::Onward;
    const double iconInset = kPadding - 2 + kIconSize / 2.0;
    const QPointF iconCentre(iconFirst ? iconInset : width() - iconInset, height() / 2.0);
    drawIcon(painter, icon_, squareAround(iconCentre, kIconSize), primary ? theme::kSurface : theme::kBand);
    painter.setPen(primary ? theme::kSurface : theme::kText);
    painter.drawText(rect().adjusted(iconFirst ? kPadding - 2 + kIconSize + kGap : kPadding + 2, 0, 0, 0),
                     Qt::AlignVCenter, text());
}

void PictureButton::paintTile(QPainter& painter) const {
    const bool lit = hasFocus() || underMouse();
    theme::drawPanel(painter, rect(), isDown() ? theme::kAccentTint : theme::kSurface,
                     lit ? theme::kAccent : theme::kHairline, 10, hasFocus() ? 2 : 1);

    const double middle = height() / 2.0;
    const QRectF badge = squareAround({kTileTextLeft / 2.0, middle}, kTileBadge);
    theme::drawPanel(painter, badge, theme::kAccentTint, theme::kAccentTint, 12);
    drawIcon(painter, icon_, squareAround(badge.center(), 30), theme::kAccent);
    drawIcon(painter, "forward", squareAround({width() - kTileTextRight / 2.0 - 2, middle}, kIconSize),
             lit ? theme::kAccent : theme::kDisabledText);
    painter.setPen(theme::kText);
    painter.drawText(rect().adjusted(kTileTextLeft, 0, -kTileTextRight, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                     text());
}

}  // namespace tremio
