#pragma once

#include <QChartView>
#include <QGraphicsItem>
#include <vector>

#include "core/Chart.h"

namespace tremio {

/// The range that an axis shows, and the values at its ticks.
struct Scale {
    double lowest = 0;
    double highest = 1;
    std::vector<double> ticks;
};

/// The frame of a chart's plot, with its ticks and a line across at each of the values' ticks. The chart would draw
/// each as an item of its own, and smooth it at many times the cost of a line on whole pixels.
class PlotFrame : public QGraphicsItem {
public:
    explicit PlotFrame(QChart& chart);

    /// Across and up. With no ticks, nothing is drawn.
    void setScales(Scale across, Scale up);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    static constexpr double kTick = 5;

    QRectF plot_;
    Scale across_;
    Scale up_;
};

class LineChart : public QChartView {
public:
    LineChart(QWidget* window, const QString& name);

    /// Replaces what was drawn. A chart with no series leaves the view empty.
    void draw(const Chart& content);

    bool isEmpty() const { return content_.series.empty(); }

    /// What is drawn now, at a size and a resolution fit for paper, whatever the size of the window.
    QImage picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void plot(const Chart& content);

    Chart content_;
    PlotFrame* const frame_ = new PlotFrame(*chart());
};

}  // namespace tremio
