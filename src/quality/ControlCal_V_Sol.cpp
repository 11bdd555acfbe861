#include "quality/ControlCal_V_Sol.h"

namespace tremio::quality {

ControlCal_V_Sol::ControlCal_V_Sol(Navigator& navigator) : ControlChartWindow(navigator, ChartKind::Mean) {}

void ControlCal_V_Sol::volver_Click() {
    ControlDesviaciones->hide();
    ControlRecorridos->hide();
    ControlChartWindow::volver_Click();
}

void ControlCal_V_Sol::offerNextCharts(const ControlProblem& problem, const ControlSolution& solution) {
    const bool stillRemoving = problem.recalculated && !solution.outOfControl.empty();
    ControlDesviaciones->setVisible(problem.spread == Spread::Deviations && !stillRemoving);
    ControlRecorridos->setVisible(problem.spread == Spread::Ranges);
}

PictureButton* ControlCal_V_Sol::addWayTo(ChartKind kind, const QString& name, const QString& caption) {
    auto* button = new PictureButton(this, name, PictureButton::Look::Onward, "forward", caption,
                                     [this, kind] { goTo(chartWindowName(kind)); });
    addAction(button);
    return button;
}

}  // namespace tremio::quality
