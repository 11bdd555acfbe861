#include "productivity/Productividad_Global_Solucion.h"

namespace tremio::productivity {

Productividad_Global_Solucion::Productividad_Global_Solucion(Navigator& navigator)
    : ReportWindow(navigator,
                   {.name = kName,
                    .caption = "Solución",
                    .heading = {.text = "Productividad Global"},
                    .back = {"volver", Productividad_Global::kName}},
                   "SolucionF"),
      data_(navigator.window<Productividad_Global>()) {}

void Productividad_Global_Solucion::Form_Activate() {
    problem_ = data_.problem();
    solution_ = globalProductivity(problem_).value();
    reportArea->write(globalReport(problem_, solution_, Medium::Screen));
}

Report Productividad_Global_Solucion::printout() const {
    return globalReport(problem_, solution_, Medium::Paper);
}

}  // namespace tremio::productivity
