#pragma once

#include <QChartView>

#include "core/Chart.h"

namespace tremio {

class PlotLines;

class LineChart : public QChartView {
public:
    LineChart(QWidget* window, const QString& name);

    /// Replaces what was drawn. A chart with no series leaves the view empty.
    void draw(const Chart& content);

    bool isEmpty() const { return content_.series.empty(); }

    /// Its own, or where it has none, the caption over it that stands for one.
    QString title() const;
    void titleBy(const QWidget* caption) { titleCaption_ = caption; }
    /// What a sighted student reads off it: its series, and its remark.
    QString summary() const;

    /// What is drawn now, at a size and a resolution fit for paper, whatever the size of the window.
    QImage picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void plot(const Chart& content);

    Chart content_;
    const QWidget* titleCaption_ = nullptr;
    /// The plot's frame and the dashed lines.
    PlotLines* const lines_;
};

}  // namespace tremio
