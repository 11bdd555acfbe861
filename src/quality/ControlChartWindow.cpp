#include "quality/ControlChartWindow.h"

#include "quality/ControlCal_AtribP.h"
#include "quality/ControlCal_NDef.h"
#include "quality/ControlCal_V.h"
#include "quality/ControlCal_V_Sol.h"

namespace tremio::quality {
namespace {

constexpr QPointF kPlaceOnPaper(1. / 10, 1. / 3);

struct Design {
    const char* name;
    const char* data;
    const char* back;
    const char* subheading;
    const char* detail = "";
};

/// In the order of `ChartKind`.
// clang-format off
constexpr std::array<Design, 7> kDesigns = {{
    {ControlCal_V_Sol::kName, ControlCal_V::kName, ControlCal_V::kName, "Gráfico de Medias"},
    {"ControlCal_V_Sol2", ControlCal_V::kName, ControlCal_V_Sol::kName, "Gráfico de Desviaciones Típicas"},
    {"ControlCal_V_Sol3", ControlCal_V::kName, ControlCal_V_Sol::kName, "Gráfico de Recorridos"},
    {"ControlCAl_AtribP_Sol", ControlCal_AtribP::kName, ControlCal_AtribP::kName, "Gráfico p"},
    {"ControlCal_AtribNP_Sol", ControlCal_AtribP::kName, ControlCal_AtribP::kName, "Gráfico np"},
    {"ControlCal_NDef_Sol", ControlCal_NDef::kName, ControlCal_NDef::kName,
     "Control por Número de Defectos.", "Tamaño muestral constante."},
    {"ControlCal_NDef_Sol1", ControlCal_NDef::kName, ControlCal_NDef::kName,
     "Control por Número de Defectos.", "Tamaño muestral variable."},
}};
// clang-format on

const Design& designOf(ChartKind kind) {
    return kDesigns.at(static_cast<std::size_t>(kind));
}

Frame frameOf(const Design& design) {
    return {.name = design.name,
            .caption = "Solución",
            .heading = {"Label1", "Control Estadístico de la Calidad"},
            .subheading = {"Label2", design.subheading},
            .description = {"Label3", design.detail},
            .back = {"volver", design.back}};
}

}  // namespace

const char* chartWindowName(ChartKind kind) {
    return designOf(kind).name;
}

ControlChartWindow::ControlChartWindow(Navigator& navigator, ChartKind kind)
    : ChartWindow(navigator, frameOf(designOf(kind)), kPlaceOnPaper),
      kind_(kind),
      data_(dynamic_cast<SampleWindow&>(navigator.window(designOf(kind).data))) {
    addAction(Recalcular);
    addAction(Redibujar);
    giveWayTo(data_);
}

void ControlChartWindow::Form_Activate() {
    compute(false);
}

void ControlChartWindow::Recalcular_Click() {
    compute(true);
}

void ControlChartWindow::compute(bool recalculated) {
    ControlProblem problem = data_.problem(kind_);
    problem.recalculated = recalculated;
    const ControlSolution solution = solve(problem);
    showReport([&](Medium medium) { return controlReport(data_.typedTexts(), problem, solution, medium); });
    showChart(controlChart(kind_, solution));

    data_.removeSamples(kind_, solution.outOfControl);
    Recalcular->setVisible(!solution.outOfControl.empty());
    offerNextCharts(problem, solution);
}

}  // namespace tremio::quality
