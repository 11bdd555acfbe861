#include "productivity/Productividad_Simple_Solucion.h"

namespace tremio::productivity {

Productividad_Simple_Solucion::Productividad_Simple_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución ",
                               .heading = {.text = "Productividad Parcial"},
                               .back = {"volver", Productividad_Simple::kName}}),
      data_(navigator.window<Productividad_Simple>()) {}

void Productividad_Simple_Solucion::Form_Activate() {
    problem_ = data_.problem();
    solution_ = partialProductivity(problem_).value();
    reportArea->write(partialReport(problem_, solution_, Medium::Screen));
}

Report Productividad_Simple_Solucion::printout() const {
    return partialReport(problem_, solution_, Medium::Paper);
}

}  // namespace tremio::productivity
