#include "productivity/C_Experiencia_Sol.h"

namespace tremio::productivity {

C_Experiencia_Sol::C_Experiencia_Sol(Navigator& navigator)
    : ChartWindow(navigator,
                  {.name = kName,
                   .caption = "Solución ",
                   .heading = {"Label1", "Curvas de Experiencia"},
                   .back = {"volver", C_Experiencia::kName}},
                  {.25, .5}),
      data_(navigator.window<C_Experiencia>()) {
    setSideBySide();
}

void C_Experiencia_Sol::Form_Activate() {
    const CurveProblem problem = data_.problem();
    const CurveSolution solution = experienceCurve(problem).value();
    showReport([&](Medium medium) { return curveReport(problem, solution, medium); });
    showChart(curveChart(solution));
}

}  // namespace tremio::productivity
