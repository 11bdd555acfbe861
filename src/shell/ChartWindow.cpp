#include "shell/ChartWindow.h"

#include "platform/LineChart.h"
#include "platform/Printing.h"

namespace tremio {

ChartWindow::ChartWindow(Navigator& navigator, const Frame& frame, QPointF placeOnPaper)
    : ReportWindow(navigator, frame),
      MSChart1(new LineChart(this, "MSChart1")),
      chartCard_(card(MSChart1, 6)),
      placeOnPaper_(placeOnPaper) {
    MSChart1->titleBy(contentTitle());
    addBelowReport(chartCard_);
}

void ChartWindow::showChart(const Chart& chart) {
    MSChart1->draw(chart);
    chartCard_->show();
}

void ChartWindow::hideChart(const Chart& printed) {
    MSChart1->draw(printed);
    chartCard_->hide();
}

void ChartWindow::printOn(Paper& paper) const {
    ReportWindow::printOn(paper);
    if (MSChart1->isEmpty()) return;
    const PrintForm form(*this, MSChart1->picture());
    paper.draw(form.Picture1, placeOnPaper_);
}

}  // namespace tremio
