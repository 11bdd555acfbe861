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
    problem_ = data_.problem();
    solution_ = experienceCurve(problem_).value();
    reportArea->write(curveReport(problem_, solution_, Medium::Screen));
    showChart(curveChart(solution_));
}

Report C_Experiencia_Sol::printout() const {
    return curveReport(problem_, solution_, Medium::Paper);
}

}  // namespace tremio::productivity
