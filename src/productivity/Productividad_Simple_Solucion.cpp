#include "productivity/Productividad_Simple_Solucion.h"

namespace tremio::productivity {

Productividad_Simple_Solucion::Productividad_Simple_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución ",
                               .heading = {.text = "Productividad Parcial"},
                               .back = {"volver", Productividad_Simple::kName}}),
      data_(navigator.window<Productividad_Simple>()) {}

void Productividad_Simple_Solucion::Form_Activate() {
    const PartialProblem problem = data_.problem();
    const PartialProductivity solution = partialProductivity(problem).value();
    showReport([&](Medium medium) { return partialReport(problem, solution, medium); });
}

}  // namespace tremio::productivity
