#include "platform/LineChart.h"

#include <QCategoryAxis>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>

#include "core/NumberText.h"
#include "core/Numeric.h"
#include "platform/Controls.h"
#include "platform/Theme.h"

namespace tremio {
namespace {

constexpr int kMostPositionLabels = 15;

QColor colorOf(Ink ink) {
    if (ink == Ink::Red) return {0xC6, 0x28, 0x28};
    return ink == Ink::Green ? QColor(0x2E, 0x7D, 0x32) : theme::kAccent;
}

/// A dashed line that the chart would stroke as one path, at many times the cost of its dashes drawn as lines.
bool drawnDashed(const Series& series) {
    return (series.stroke == Stroke::Dashed || series.stroke == Stroke::DashDotted) && series.values.size() > 1;
}

QPen penOf(const Series& series) {
    QPen pen(colorOf(series.ink), series.stroke == Stroke::Marked ? 2 : 1.6, Qt::SolidLine, Qt::FlatCap);
    if (series.stroke == Stroke::Dashed) pen.setDashPattern({4, 2.5});
    if (series.stroke == Stroke::DashDotted) pen.setDashPattern({5, 1.8, 1, 1.8});
    return pen;
}

QString tickLabel(double value) {
    if (value == 0) return "0";
    // Large amounts keep all their digits; a value beyond single precision keeps its magnitude.
    if (within(std::abs(value), 1e7, 1e12)) return toQt(cellText(std::round(value)));
    return QString::number(value, 'G', 7);
}

/// An axis labelled at the given values; in whole multiples of `resolution`, if there is one.
QCategoryAxis* axisOver(double lowest, double highest, const std::vector<double>& ticks, const std::string& title,
                        double resolution = 0) {
    auto* axis = new QCategoryAxis;
    axis->setRange(lowest, highest);
    axis->setStartValue(lowest - (highest - lowest));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const double tick : ticks) {
        axis->append(tickLabel(resolution > 0 ? std::round(tick / resolution) * resolution : tick), tick);
    }
    axis->setTruncateLabels(false);
    axis->setLabelsFont(theme::font(theme::kSmallTextSize));
    axis->setLabelsColor(theme::kText);
    axis->setTitleText(toQt(title));
    axis->setTitleFont(theme::font(theme::kSmallTextSize, QFont::Bold));
    axis->setTitleBrush(theme::kMutedText);
    // The plot's frame draws these.
    axis->setLineVisible(false);
    axis->setGridLineVisible(false);
    return axis;
}

QCategoryAxis* positionAxis(const Chart& content) {
    const std::vector<double>& positions = content.positions;
    const std::size_t step = (positions.size() + kMostPositionLabels - 1) / kMostPositionLabels;
    std::vector<double> ticks;
    for (std::size_t i = 0; i < positions.size(); i += step) ticks.push_back(positions[i]);

    const double span = positions.back() - positions.front();
    const double margin = span > 0 ? span / 40 : 1;
    return axisOver(positions.front() - margin, positions.back() + margin, ticks, content.positionTitle);
}

QCategoryAxis* valueAxis(const Chart& content) {
    const bool fixed = content.valueAxis && content.valueAxis->minimum < content.valueAxis->maximum;
    const AxisScale scale = fixed ? *content.valueAxis : automaticScale(content.series);
    const double span = scale.maximum - scale.minimum;
    std::vector<double> ticks;
    for (int i = 0; i < scale.divisions; ++i) ticks.push_back(scale.minimum + span * i / scale.divisions);
    ticks.push_back(scale.maximum);
    // A line on an automatic scale's lower end, such as a lower limit of 0, stays clear of the frame.
    const double margin = fixed ? 0 : span / 40;
    return axisOver(scale.minimum - margin, scale.maximum, ticks, content.valueTitle,
                    std::pow(10, std::floor(std::log10(span / scale.divisions)) - 1));
}

QLineSeries* lineOf(const Series& series, const std::vector<double>& positions) {
    QList<QPointF> points;
    for (std::size_t i = 0; i < positions.size(); ++i) points.append({positions[i], series.values.at(i)});
    auto* line = new QLineSeries;
    line->setName(toQt(series.name));
    line->replace(points);
    line->setPen(penOf(series));
    line->setPointsVisible(series.stroke == Stroke::Marked || points.size() == 1);
    line->setMarkerSize(3.5);
    // It keeps its points and its legend's sample.
    if (drawnDashed(series)) line->setOpacity(0);
    return line;
}

/// The range that an axis shows, and the values at its ticks.
struct Scale {
    double lowest = 0;
    double highest = 1;
    std::vector<double> ticks;
};

/// Where an axis's ticks stand, and the range that it shows.
Scale scaleOf(QCategoryAxis& axis) {
    Scale scale{axis.min(), axis.max(), {}};
    for (const QString& label : axis.categoriesLabels()) scale.ticks.push_back(axis.endValue(label));
    return scale;
}

}  // namespace

/// What the chart would draw at many times the cost: the frame of the plot with its ticks and a line across at each of
/// the values' ticks, each of which would be an item of its own, smoothed, where they lie on whole pixels; and the
/// dashed lines, stroked as paths, where they are dashes drawn as lines.
class PlotLines : public QGraphicsItem {
public:
    explicit PlotLines(QChart& chart);

    /// Across and up, and the dashed lines in values. With no ticks, nothing is drawn.
    void draw(Scale across, Scale up, std::vector<std::pair<QPen, QPolygonF>> dashed);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    static constexpr double kTick = 5;

    void drawFrame(QPainter& painter) const;
    void drawDashed(QPainter& painter) const;
    QPointF at(QPointF value) const;

    QRectF plot_;
    Scale across_;
    Scale up_;
    std::vector<std::pair<QPen, QPolygonF>> dashed_;
};

PlotLines::PlotLines(QChart& chart) : QGraphicsItem(&chart) {
    // Beneath the lines of the series.
    setZValue(-1);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [this](const QRectF& plot) {
        prepareGeometryChange();
        plot_ = plot;
    });
}

void PlotLines::draw(Scale across, Scale up, std::vector<std::pair<QPen, QPolygonF>> dashed) {
    across_ = std::move(across);
    up_ = std::move(up);
    dashed_ = std::move(dashed);
    update();
}

QRectF PlotLines::boundingRect() const {
    return plot_.adjusted(-kTick - 1, -1, 1, kTick + 1);
}

QPointF PlotLines::at(QPointF value) const {
    return {plot_.left() + (value.x() - across_.lowest) / (across_.highest - across_.lowest) * plot_.width(),
            plot_.bottom() - (value.y() - up_.lowest) / (up_.highest - up_.lowest) * plot_.height()};
}

void PlotLines::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
    const bool shown = !across_.ticks.empty() && !up_.ticks.empty() && across_.lowest < across_.highest &&
                       up_.lowest < up_.highest && !plot_.isEmpty();
    if (!shown) return;
    painter->save();
    drawFrame(*painter);
    drawDashed(*painter);
    painter->restore();
}

void PlotLines::drawFrame(QPainter& painter) const {
    const auto y = [&](double value) { return at({across_.lowest, value}).y(); };
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(theme::kHairline, 1));
    for (const double tick : up_.ticks) painter.drawLine(QLineF(plot_.left(), y(tick), plot_.right(), y(tick)));
    painter.setPen(QPen(theme::kOutline, 1));
    painter.drawLine(plot_.topLeft(), plot_.bottomLeft());
    painter.drawLine(plot_.bottomLeft(), plot_.bottomRight());
    for (const double tick : up_.ticks) painter.drawLine(QLineF(plot_.left() - kTick, y(tick), plot_.left(), y(tick)));
    for (const double tick : across_.ticks) {
        const double x = at({tick, up_.lowest}).x();
        painter.drawLine(QLineF(x, plot_.bottom(), x, plot_.bottom() + kTick));
    }
}

/// Each line's dashes in turn, as the pen's pattern would lay them along it from its first point.
void PlotLines::drawDashed(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plot_);
    for (const auto& [pen, values] : dashed_) {
        const QList<qreal> pattern = pen.dashPattern();
        std::size_t part = 0;
        double left = pattern.at(0) * pen.widthF();
        QList<QLineF> dashes;
        for (qsizetype i = 1; i < values.size(); ++i) {
            const QLineF stretch(at(values[i - 1]), at(values[i]));
            const double length = stretch.length();
            // What is left of a part or a stretch below a billionth of a pixel is none.
            constexpr double kNone = 1e-9;
            for (double from = 0; length - from > kNone;) {
                const double step = std::min(left, length - from);
                if (part % 2 == 0)
                    dashes.append({stretch.pointAt(from / length), stretch.pointAt((from + step) / length)});
                from += step;
                left -= step;
                if (left > kNone) continue;
                part = (part + 1) % pattern.size();
                left = pattern.at(static_cast<qsizetype>(part)) * pen.widthF();
            }
        }
        QPen solid = pen;
        solid.setStyle(Qt::SolidLine);
        painter.setPen(solid);
        painter.drawLines(dashes);
    }
}

LineChart::LineChart(QWidget* window, const QString& name) : QChartView(window), lines_(new PlotLines(*chart())) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(theme::kSurface);
    setMinimumSize(320, 230);
    chart()->setBackgroundVisible(false);
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setMargins({8, 8, 4, 2});
    chart()->setTitleFont(theme::font(theme::kTextSize, QFont::Bold));
    chart()->setTitleBrush(theme::kBand);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->legend()->setFont(theme::font(theme::kTextSize));
    chart()->legend()->setLabelColor(theme::kText);
    chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    scene()->installEventFilter(this);
}

bool LineChart::eventFilter(QObject* watched, QEvent* event) {
    // Nothing in a chart takes the focus or looks other in an inactive window, and an activated scene would repaint
    // the whole chart right after its first painting.
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (watched == scene() && activation) return true;
    return QChartView::eventFilter(watched, event);
}

void LineChart::draw(const Chart& content) {
    content_ = content;
    plot(content_);
}

QString LineChart::title() const {
    const QString own = toQt(content_.title).simplified();
    return own.isEmpty() && titleCaption_ ? spokenText(titleCaption_) : own;
}

QString LineChart::summary() const {
    QStringList series;
    for (const Series& line : content_.series) series << toQt(line.name).simplified();
    QString said = series.join(", ");
    if (!said.isEmpty()) said += '.';
    if (!content_.remark.empty()) said += ' ' + toQt(content_.remark);
    return said.trimmed();
}

// Every axis label is a text document of its own: the drawing of a chart out of sight is not worth its memory.
void LineChart::hideEvent(QHideEvent* event) {
    plot({});
    QChartView::hideEvent(event);
}

void LineChart::showEvent(QShowEvent* event) {
    if (chart()->series().isEmpty()) plot(content_);
    QChartView::showEvent(event);
    // The view has its size by now. Laying the chart out and marking what moved before the first painting, instead
    // of once the events come round, spares a second painting of the whole chart.
    QCoreApplication::sendPostedEvents(chart(), QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
}

void LineChart::plot(const Chart& content) {
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setTitle(toQt(content.title));
    lines_->draw({}, {}, {});
    if (content.series.empty() || content.positions.empty()) return;

    QCategoryAxis* const horizontal = positionAxis(content);
    QCategoryAxis* const vertical = valueAxis(content);
    std::vector<std::pair<QPen, QPolygonF>> dashed;
    for (const Series& series : content.series) {
        if (!drawnDashed(series)) continue;
        QPolygonF values;
        for (std::size_t i = 0; i < content.positions.size(); ++i)
            values.append({content.positions[i], series.values.at(i)});
        dashed.emplace_back(penOf(series), values);
    }
    lines_->draw(scaleOf(*horizontal), scaleOf(*vertical), std::move(dashed));
    chart()->addAxis(horizontal, Qt::AlignBottom);
    chart()->addAxis(vertical, Qt::AlignLeft);
    for (const Series& series : content.series) {
        QLineSeries* const line = lineOf(series, content.positions);
        chart()->addSeries(line);
        line->attachAxis(horizontal);
        line->attachAxis(vertical);
        // A marked line shows its point in the legend: a short stretch of it would look like a solid one.
        if (series.stroke == Stroke::Marked) {
            for (QLegendMarker* marker : chart()->legend()->markers(line)) marker->setShape(QLegend::MarkerShapeCircle);
        }
    }
}

QImage LineChart::picture() const {
    constexpr QSize kSize(640, 360);
    constexpr int kSharpness = 4;
    LineChart copy(nullptr, {});
    copy.draw(content_);
    copy.chart()->resize(kSize);
    copy.chart()->layout()->activate();

    QImage image(kSize * kSharpness, QImage::Format_RGB32);
    image.fill(theme::kSurface);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    copy.scene()->render(&painter, image.rect(), copy.chart()->geometry());
    return image;
}

}  // namespace tremio
