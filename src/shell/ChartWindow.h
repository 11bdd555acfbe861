#pragma once

#include "core/Chart.h"
#include "shell/ReportWindow.h"

namespace tremio {

class LineChart;

/// A report window with the chart `MSChart1` under its report, on screen and on paper.
class ChartWindow : public ReportWindow {
protected:
    /// `placeOnPaper` is the chart's top left corner, in fractions of the page's width and height.
    ChartWindow(Navigator& navigator, const Frame& frame, QPointF placeOnPaper);

    /// A chart with no series is shown empty and is not printed.
    void showChart(const Chart& chart);
    /// Takes the chart off the screen. The printout still has `printed`, if it has any series.
    void hideChart(const Chart& printed);

    void printOn(Paper& paper) const override;

private:
    LineChart* const MSChart1;
    QWidget* const chartCard_;
    QPointF placeOnPaper_;
};

}  // namespace tremio
