#pragma once

#include "quality/ControlChartWindow.h"

namespace tremio::quality {

/// The mean chart, which leads on to the chart of the standard deviations or to that of the ranges.
class ControlCal_V_Sol : public ControlChartWindow {
public:
    static constexpr char kName[] = "ControlCal_V_Sol";

    explicit ControlCal_V_Sol(Navigator& navigator);

private:
    void volver_Click() override;
    void offerNextCharts(const ControlProblem& problem, const ControlSolution& solution) override;

    PictureButton* addWayTo(ChartKind kind, const QString& name, const QString& caption);

    PictureButton* const ControlDesviaciones =
        addWayTo(ChartKind::Deviation, "ControlDesviaciones", "Control de Desviaciones Típicas");
    PictureButton* const ControlRecorridos = addWayTo(ChartKind::Range, "ControlRecorridos", "Control de Recorridos");
};

}  // namespace tremio::quality
