#include "platform/Style.h"

#include <QPainter>
#include <QStyleOption>

#include "platform/Theme.h"

namespace tremio {
namespace {

constexpr int kIndicatorSize = 16;

bool has(const QStyleOption& option, QStyle::StateFlag flag) {
    return option.state.testFlag(flag);
}

QColor baseColor(const QStyleOption& option) {
    return option.palette.color(has(option, QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled,
                                QPalette::Base);
}

void drawControlPanel(const QStyleOption& option, QPainter& painter, const QColor& fill, double radius) {
    const bool focused = has(option, QStyle::State_HasFocus);
    QColor resting = has(option, QStyle::State_Enabled) ? theme::kOutline : theme::kHairline;
    if (theme::isDark(fill)) resting = fill;  // A dark panel needs no outline.
    theme::drawPanel(painter, option.rect, fill, focused ? theme::kAccent : resting, radius, focused ? 2 : 1);
}

void drawStroke(QPainter& painter, const QPointF& centre, const QPolygonF& points, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(centre));
    painter.restore();
}

/// Points down, or that turned clockwise by `degrees`.
void drawChevron(QPainter& painter, const QRectF& area, double degrees, const QColor& color) {
    const QPolygonF down({{-3.5, -1.75}, {0, 1.75}, {3.5, -1.75}});
    drawStroke(painter, area.center(), QTransform().rotate(degrees).map(down), color);
}

void drawIndicator(const QStyleOption& option, QPainter& painter, bool round) {
    const QRectF area = option.rect;
    const double radius = round ? area.width() / 2 : 3;
    const bool focused = has(option, QStyle::State_HasFocus);
    if (!has(option, QStyle::State_On)) {
        theme::drawPanel(painter, area, baseColor(option), focused ? theme::kAccent : theme::kDisabledText, radius,
                         focused ? 2 : 1);
        return;
    }
    const QColor& color = has(option, QStyle::State_Enabled) ? theme::kAccent : theme::kDisabledText;
    theme::drawPanel(painter, area, color, focused ? theme::kBand : color, radius, 2);
    if (round) {
        theme::drawPanel(painter, area.adjusted(5, 5, -5, -5), theme::kSurface, theme::kSurface, radius);
    } else {
        drawStroke(painter, area.center(), QPolygonF({{-4, 0}, {-1, 3}, {4, -3}}), theme::kSurface);
    }
}

QColor buttonColor(const QStyleOption& option) {
    if (!has(option, QStyle::State_Enabled)) return theme::kDisabledSurface;
    if (const QColor own = option.palette.color(QPalette::Button); theme::isDark(own)) {
        return has(option, QStyle::State_MouseOver) && !has(option, QStyle::State_Sunken) ? own.lighter(125) : own;
    }
    if (has(option, QStyle::State_Sunken) || has(option, QStyle::State_On)) return theme::kAccentTint.darker(108);
    return has(option, QStyle::State_MouseOver) ? theme::kAccentTint : theme::kSurface;
}

}  // namespace

Style::Style() : QProxyStyle("Fusion") {}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    switch (element) {
        case PE_PanelLineEdit: {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (frame && frame->lineWidth > 0) return drawControlPanel(*option, *painter, baseColor(*option), 4);
            // The edit box of a combo box stands on the combo box's own panel.
            if (widget && widget->parentWidget() && widget->parentWidget()->inherits("QComboBox")) return;
            break;
        }
        case PE_Frame: return drawControlPanel(*option, *painter, Qt::transparent, 4);
        case PE_PanelButtonCommand: return drawControlPanel(*option, *painter, buttonColor(*option), 6);
        case PE_IndicatorRadioButton: return drawIndicator(*option, *painter, true);
        case PE_IndicatorCheckBox: return drawIndicator(*option, *painter, false);
        case PE_FrameFocusRect:
            if (widget && widget->inherits("QPushButton")) return;
            if (!has(*option, State_KeyboardFocusChange)) return;
            return theme::drawPanel(*painter, option->rect, Qt::transparent, theme::kAccent, 3);
        default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    if (control == CC_ComboBox) {
        drawControlPanel(*option, *painter, baseColor(*option), 4);
        drawChevron(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget), 0,
                    has(*option, State_Enabled) ? theme::kMutedText : theme::kDisabledText);
    } else if (control == CC_ScrollBar) {
        drawScrollBar(*option, *painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void Style::drawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
    const auto area = [&](SubControl part) { return subControlRect(CC_ScrollBar, &option, part, widget); };
    const bool horizontal = has(option, State_Horizontal);
    const QColor& thumb = has(option, State_MouseOver) ? theme::kDisabledText : theme::kOutline;
    painter.fillRect(option.rect, theme::kSurface);
    theme::drawPanel(painter, area(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), thumb, thumb, 4);
    drawChevron(painter, area(SC_ScrollBarSubLine), horizontal ? 90 : 180, theme::kDisabledText);
    drawChevron(painter, area(SC_ScrollBarAddLine), horizontal ? 270 : 0, theme::kDisabledText);
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const {
    QRect area = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) area.setLeft(option->rect.left() + 6);
    return area;
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                              const QWidget* widget) const {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
        case CT_PushButton: return {std::max(size.width(), contents.width() + 30), theme::kControlHeight};
        case CT_ComboBox: return {size.width() + 6, theme::kControlHeight};
        case CT_LineEdit: return {size.width(), theme::kControlHeight};
        case CT_ItemViewItem: return size.expandedTo({0, 24});
        default: return size;
    }
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return kIndicatorSize;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* result) const {
    switch (hint) {
        case SH_ComboBox_Popup:
        case SH_EtchDisabledText:
        case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

}  // namespace tremio
