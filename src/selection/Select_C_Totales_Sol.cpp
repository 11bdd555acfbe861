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
    const CostSolution solution = compareCosts(options);
    showReport([&](Medium medium) { return costReport(data_.title(), solution, medium); });
    const Chart chart = costChart(options, solution);
    if (solution.ranges.empty()) {
        hideChart(chart);
    } else {
        showChart(chart);
    }
}

}  // namespace tremio::selection
