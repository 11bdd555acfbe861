#pragma once

#include "quality/SampleWindow.h"
#include "shell/ChartWindow.h"

namespace tremio::quality {

const char* chartWindowName(ChartKind kind);

/// The window of any of the seven charts. Each computation judges the samples that the data window holds and removes
/// from it those out of control; the report and the chart keep showing them until the next.
class ControlChartWindow : public ChartWindow {
public:
    ControlChartWindow(Navigator& navigator, ChartKind kind);

protected:
    /// Runs after each computation.
    virtual void offerNextCharts(const ControlProblem& /*problem*/, const ControlSolution& /*solution*/) {}

private:
    void Form_Activate() override;
    void Recalcular_Click();

    void compute(bool recalculated);

    const ChartKind kind_;
    SampleWindow& data_;
    Button* const Recalcular = new Button(this, "Recalcular", "Recalcular", [this] { Recalcular_Click(); });
    /// It has nothing to do: the chart is always up to date.
    Button* const Redibujar = new Button(this, "Redibujar", "Redibujar", [] {});
};

}  // namespace tremio::quality
