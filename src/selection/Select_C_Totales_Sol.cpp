#include "selection/Select_C_Totales_Sol.h"

#include "selection/model/TotalCostReport.h"

namespace tremio::selection {

Select_C_Totales_Sol::Select_C_Totales_Sol(Navigator& navigator, const QString& name, const QString& caption)
    : ChartWindow(navigator,
                  {.name = name,
                   .caption = caption,
                   .heading = {.text = "Costes Totales"},
                   .back = {"volver", Select_C_Totales::kName}},
                  {.25, .5}),
      data_(navigator.window<Select_C_Totales>()) {}

void Select_C_Totales_Sol::Form_Activate() {
    const CostOptions options = data_.options();
    solution_ = compareCosts(options);
    reportArea->write(costReport(data_.title(), solution_, Medium::Screen));
    const Chart chart = costChart(options, solution_);
    if (solution_.ranges.empty()) {
        hideChart(chart);
    } else {
        showChart(chart);
    }
}

Report Select_C_Totales_Sol::printout() const {
    return costReport(data_.title(), solution_, Medium::Paper);
}

}  // namespace tremio::selection
